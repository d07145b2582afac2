#pragma once

#include <string>
#include <vector>

struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;
};

/// A new self-signed server certificate for those host names and IP addresses.
/// Throws std::runtime_error when it cannot be made.
Certificate MakeSelfSignedCertificate(const std::vector<std::string>& hosts);

/// Whether a client that asks for `host` would find it named in the certificate.
bool CertificateCovers(const std::string& certificatePem, const std::string& host);

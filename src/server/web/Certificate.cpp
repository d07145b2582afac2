/*
 * Makes a self-signed certificate with its P-256 key through OpenSSL, and checks whether a
 * certificate names a host. MakeSelfSignedCertificate fills in the identity, validity and host
 * names, signs the result, and writes both parts as PEM text in memory. Steps that go through
 * Require throw on failure, and the owning pointers free what was made so far.
 */
#include "server/web/Certificate.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidDays = 3650;
// With 127 bits the number fits 16 bytes as a positive integer; a 128th would need another byte
// for the sign.
constexpr int kSerialBits = 127;

// The free function is part of the type, so the pointer need not store it.
template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

using KeyPointer = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using X509Pointer = std::unique_ptr<X509, Deleter<X509_free>>;
using BufferPointer = std::unique_ptr<BIO, Deleter<BIO_free>>;

// The step completes the sentence: "sign it" gives "Cannot make a certificate: failed to sign it."
void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::runtime_error(std::string("Cannot make a certificate: failed to ") + step + ".");
    }
}

bool IsIpAddress(const std::string& host) {
    in6_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

// In OpenSSL's configuration syntax: "localhost" and "::1" become "DNS:localhost,IP:::1". The kind
// matters, because clients match an IP address against IP entries.
std::string AlternativeNames(const std::vector<std::string>& hosts) {
    std::string names;
    for (const std::string& host : hosts) {
        names += names.empty() ? "" : ",";
        names += (IsIpAddress(host) ? "IP:" : "DNS:") + host;
    }
    return names;
}

void AddExtension(X509* certificate, int id, const std::string& value) {
    const std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
    // X509_add_ext adds a copy, at the end for -1, so the extension is still freed here.
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "name the hosts");
}

void SetIdentity(X509* certificate) {
    const std::unique_ptr<BIGNUM, Deleter<BN_free>> serial(BN_new());
    // The top bit is set, so the number is never zero. It is written into the certificate's own
    // serial field.
    Require(serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1 &&
                BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)),
            "draw a serial number");

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Zemikon server");
    // The name is the certificate's own and is changed in place. The issuer is set from it
    // afterwards, since that takes a copy; the two are equal because the certificate signs itself.
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1 &&
                X509_set_issuer_name(certificate, name) == 1,
            "name the subject");
}

std::string WriteToText(const auto& write) {
    const BufferPointer buffer(BIO_new(BIO_s_mem()));
    Require(buffer && write(buffer.get()) == 1, "write it out");
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    // The text lies in the buffer's memory, so it is copied out before the buffer is freed.
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

Certificate MakeSelfSignedCertificate(const std::vector<std::string>& hosts) {
    const KeyPointer key(EVP_EC_gen("P-256"));
    const X509Pointer certificate(X509_new());
    Require(key && certificate, "generate a key");

    // Extensions, and so the host names, need version 3.
    X509_set_version(certificate.get(), X509_VERSION_3);
    SetIdentity(certificate.get());
    // Valid since yesterday, for clients whose clocks are behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidDays * kDaySeconds);
    AddExtension(certificate.get(), NID_subject_alt_name, AlternativeNames(hosts));
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's length, hence the test for more than zero.
    Require(X509_set_pubkey(certificate.get(), key.get()) == 1 &&
                X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0,
            "sign it");

    return {
        .certificatePem = WriteToText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
        .privateKeyPem = WriteToText(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
    };
}

bool CertificateCovers(const std::string& certificatePem, const std::string& host) {
    const BufferPointer buffer(BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size())));
    const X509Pointer certificate(PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr));
    // Text that holds no readable certificate covers no host.
    if (!certificate) {
        return false;
    }
    if (IsIpAddress(host)) {
        return X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1;
    }
    return X509_check_host(certificate.get(), host.c_str(), host.size(), 0, nullptr) == 1;
}

#include "server/ServerFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/Encription.h"
#include "engine/core/Files.h"
#include "engine/core/StopSignals.h"
#include "engine/core/Text.h"
#include "server/web/Certificate.h"

namespace {

constexpr std::string_view kKeysFile = "keys.json";
constexpr std::string_view kCertificateFile = "certificate.pem";
constexpr std::string_view kPrivateKeyFile = "private-key.pem";
constexpr std::string_view kDatabaseFile = "web.sqlite";
constexpr std::string_view kVersionFile = "versions.xml";
constexpr std::string_view kClientSettingsFile = "client-settings.json";
/// Far more than keys, a certificate or a list of versions need.
constexpr std::size_t kMostFileBytes = 64 << 10;

constexpr std::size_t kHashKeyLength = 6;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The game's XML reader needs the blank before "/>".
constexpr std::string_view kFirstVersionFile = R"(<versions>
  <platform id="android">
    <type id="lite">
      <version id=")" ZEMIKON_VERSION R"(" app_url="" />
    </type>
  </platform>
</versions>
)";

/// Servers that start at once on one folder make what is missing there in turn: otherwise one could replace the keys
/// that another has just made and uses, or pair its private key with the other's certificate. The turn is a lock on
/// the folder, which is waited for a few seconds at most.
class MakersTurn {
public:
    MakersTurn(const std::string& folder, const StopSignals* stopSignals) {
        std::error_code shownByTheWrites;
        std::filesystem::create_directories(folder, shownByTheWrites);
        m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0)
            throw std::runtime_error(fmt::format("{} cannot be opened: {}.", folder, Files::CauseOf(errno)));
        for (int tried = 0; flock(m_folder, LOCK_EX | LOCK_NB) != 0; ++tried) {
            // Where the file system takes no locks, there is no turn to wait for.
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            if (tried == kMostTries) {
                close(m_folder);
                throw std::runtime_error(fmt::format("{} stays locked: another server may be starting on it.", folder));
            }
            if (!stopSignals)
                std::this_thread::sleep_for(kPause);
            else if (stopSignals->WaitFor(kPause)) {
                close(m_folder);
                throw StopSignals::Stopped();
            }
        }
    }
    MakersTurn(const MakersTurn&) = delete;
    ~MakersTurn() { close(m_folder); }

    /// The folder whose turn it is, opened again for the caller to keep, which so does not keep the turn; -1 where the
    /// path no longer names it.
    int Folder(const std::string& folder) const {
        const int again = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat locked {};
        struct stat opened {};
        if (again >= 0 && fstat(m_folder, &locked) == 0 && fstat(again, &opened) == 0 &&
            locked.st_dev == opened.st_dev && locked.st_ino == opened.st_ino)
            return again;
        if (again >= 0)
            close(again);
        errno = EBUSY;
        return -1;
    }

private:
    static constexpr int kMostTries = 1000;
    static constexpr std::chrono::milliseconds kPause{10};

    int m_folder = -1;
};

std::string RandomText(std::size_t length, std::string_view alphabet) {
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            throw std::runtime_error("Cannot make keys: there are no random numbers.");
        if (byte < alphabet.size())
            text += alphabet[byte];
    }
    return text;
}

Json ToJson(const WebKeys& keys) {
    return Json::Map({{"requestKey", keys.requestKey},
                      {"requestIv", keys.requestIv},
                      {"pushIv", keys.pushIv},
                      {"hashKey", keys.hashKey}});
}

std::string ReadKey(const Json& keys, std::string_view name, std::size_t length) {
    const std::string& key = keys.At(name).AsString();
    if (key.size() != length)
        throw ContentError(fmt::format("{} must have {} characters", name, length));
    return key;
}

} // namespace

ServerFolder::ServerFolder(std::string folder, std::string publicHost, const StopSignals* stopSignals)
    : m_folder(std::move(folder)), m_publicHost(std::move(publicHost)) {
    const MakersTurn turn(m_folder, stopSignals);
    m_descriptor = turn.Folder(m_folder);
    if (m_descriptor < 0)
        throw std::runtime_error(fmt::format("{} cannot be opened: {}.", m_folder, Files::CauseOf(errno)));
    try {
        PrepareKeys();
        PrepareCertificate();
        if (!Files::Exists(PathOf(kVersionFile)))
            Write(kVersionFile, kFirstVersionFile);
        // The store opens the database and the files kept beside it by their paths, where it would take a device for an
        // empty database and write into it, wait for a writer on a pipe, and write wherever a link leads. It names the
        // files beside it after the file that a link under the database's name leads to.
        const Files::Result<std::pair<std::string, std::string>> database =
            Files::LeadsTo({.descriptor = m_descriptor, .path = m_folder}, std::string(kDatabaseFile));
        for (const std::string_view suffix : {"", "-journal", "-wal", "-shm", "-wal-owner"}) {
            const std::string name =
                (suffix.empty() || !database ? std::string(kDatabaseFile) : database->second) + std::string(suffix);
            const std::string path = PathOf(name);
            if (struct stat facts{}; stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode))
                throw std::runtime_error(
                    fmt::format("{} cannot be read: {}.", path, Files::CauseOf(Files::kNotRegularFile)));
            if (const std::optional<Files::Failure> out = LeadsOut(name))
                throw std::runtime_error(fmt::format("{} cannot be used: {}.", path, out->Words()));
        }
    } catch (...) {
        close(m_descriptor);
        throw;
    }
}

ServerFolder::~ServerFolder() {
    close(m_descriptor);
}

WebServiceSettings ServerFolder::WebSettings(std::string address, int port) const {
    return {.address = std::move(address),
            .port = port,
            .keys = m_keys,
            .certificate = m_certificate,
            .privateKey = m_privateKey,
            .databaseFile = PathOf(kDatabaseFile),
            .databaseFolder = {.descriptor = m_descriptor, .path = m_folder},
            .readVersions = [path = PathOf(kVersionFile)] { return Files::Read(path, kMostFileBytes); }};
}

Json ServerFolder::WebClientSettings(int port) const {
    const bool isIpVersion6 = Contains(m_publicHost, ":");
    Json web = ToJson(m_keys);
    web["host"] = fmt::format("https://{}:{}", isIpVersion6 ? '[' + m_publicHost + ']' : m_publicHost, port);
    web["certificate"] = m_certificate;
    return web;
}

std::string ServerFolder::WriteClientSettings(const Json& settings) const {
    Write(kClientSettingsFile, settings.Dump(true) + '\n');
    return PathOf(kClientSettingsFile);
}

std::optional<Files::Failure> ServerFolder::LeadsOut(const std::string& file) const {
    const Files::Result<std::pair<std::string, std::string>> leadsTo =
        Files::LeadsTo({.descriptor = m_descriptor, .path = m_folder}, file);
    if (!leadsTo)
        return leadsTo.Why();
    struct stat reached {};
    struct stat own {};
    if (stat(leadsTo->first.c_str(), &reached) != 0 || fstat(m_descriptor, &own) != 0 || reached.st_dev != own.st_dev ||
        reached.st_ino != own.st_ino)
        return Files::FailureOf(Files::kNotHeld);
    return std::nullopt;
}

std::string ServerFolder::PathOf(std::string_view file) const {
    return fmt::format("{}/{}", m_folder, file);
}

std::string ServerFolder::Read(std::string_view file) const {
    Files::Result<std::string> content = Files::Read(PathOf(file), kMostFileBytes);
    if (!content)
        throw std::runtime_error(fmt::format("{} cannot be read: {}.", PathOf(file), content.Why().Words()));
    return std::move(*content);
}

void ServerFolder::Write(std::string_view file, std::string_view content) const {
    const Files::Result<> written =
        Files::WriteAtomically({.descriptor = m_descriptor, .path = m_folder}, std::string(file), content);
    if (!written)
        throw std::runtime_error(
            fmt::format("The server cannot start without writing {}: {}.", PathOf(file), written.Why().Words()));
}

void ServerFolder::PrepareKeys() {
    if (!Files::Exists(PathOf(kKeysFile))) {
        const WebKeys fresh{.requestKey = RandomText(Encription::kKeyLength, kLettersAndDigits),
                            .requestIv = RandomText(Encription::kIvLength, kLettersAndDigits),
                            .pushIv = RandomText(Encription::kIvLength, kLettersAndDigits),
                            .hashKey = RandomText(kHashKeyLength, kDigits)};
        Write(kKeysFile, ToJson(fresh).Dump(true) + '\n');
    }
    const std::string text = Read(kKeysFile);
    m_keys = AtPlace(PathOf(kKeysFile), [&text] {
        const Json keys = Json::Parse(text);
        return WebKeys{.requestKey = ReadKey(keys, "requestKey", Encription::kKeyLength),
                       .requestIv = ReadKey(keys, "requestIv", Encription::kIvLength),
                       .pushIv = ReadKey(keys, "pushIv", Encription::kIvLength),
                       .hashKey = ReadKey(keys, "hashKey", kHashKeyLength)};
    });
}

void ServerFolder::PrepareCertificate() {
    if (!Files::Exists(PathOf(kCertificateFile))) {
        // The certificate comes last, so a start that is cut short in between makes both again.
        const Certificate fresh = MakeSelfSignedCertificate({m_publicHost, "localhost", "127.0.0.1", "::1"});
        Write(kPrivateKeyFile, fresh.privateKeyPem);
        Write(kCertificateFile, fresh.certificatePem);
    }
    m_certificate = Read(kCertificateFile);
    m_privateKey = Read(kPrivateKeyFile);
    if (!CertificateCovers(m_certificate, m_publicHost)) {
        throw std::runtime_error(fmt::format("{} is no certificate for {}. Remove it to have one made; every client "
                                             "will then need the new settings file.",
                                             PathOf(kCertificateFile), m_publicHost));
    }
}

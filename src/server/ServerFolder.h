#pragma once

#include "engine/core/Json.h"
#include "server/web/WebService.h"

class StopSignals;

/// Everything that the server keeps, in one folder that only its owner can read. What is missing is made, and what is
/// there is never replaced: new keys would shut out every client that has the old ones. This is the one place that
/// reads the server's files: each only if it is a regular file of the size of its kind, and never waiting for a writer.
class ServerFolder {
public:
    /// `publicHost` is the name or address by which clients reach the server. While it waits for another server to
    /// finish making the folder, it throws StopSignals::Stopped as soon as `stopSignals` come, if it is given them.
    /// Throws std::runtime_error.
    ServerFolder(std::string folder, std::string publicHost, const StopSignals* stopSignals = nullptr);
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;
    ~ServerFolder();

    WebServiceSettings WebSettings(std::string address, int port) const;

    /// The group "web" of a client's settings.
    Json WebClientSettings(int port) const;
    /// Writes the file to give to the game with --settings, and returns its path.
    std::string WriteClientSettings(const Json& settings) const;

private:
    std::string PathOf(std::string_view file) const;
    /// False for a link that leads out of the folder, or nowhere.
    bool IsInFolder(const std::string& path) const;
    /// Throws std::runtime_error that says why it cannot be read, such as that it is no regular file.
    std::string Read(std::string_view file) const;
    /// Only into the folder itself, through its descriptor: a file there that is a link leading out of it is not
    /// written, nor is a folder made for it. Throws std::runtime_error that says why it cannot be written.
    void Write(std::string_view file, std::string_view content) const;
    void PrepareKeys();
    void PrepareCertificate();

    std::string m_folder;
    int m_descriptor = -1; ///< the folder, open, as it was when it was locked to be made
    std::string m_publicHost;
    WebKeys m_keys;
    std::string m_certificate;
    std::string m_privateKey;
};

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/ServerFolder.h"
#include "server/relay/MatchRelay.h"

namespace {

struct ServerOptions {
    std::string dataFolder;
    std::string address = "127.0.0.1";
    std::string publicHost;
    int matchPort = RelayOptions().port;
    int webPort = 9934;
    std::size_t webConnections = 0;
};

std::string PublicHost(const ServerOptions& options) {
    if (!options.publicHost.empty())
        return options.publicHost;
    if (options.address != "0.0.0.0" && options.address != "::")
        return options.address;
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    return name;
}

/// Call before any thread starts, so that these signals reach none but the one that waits for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const ServerOptions& options) {
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    AllowManySockets();
    const sigset_t stopSignals = BlockStopSignals();

    const ServerFolder folder(options.dataFolder.empty() ? Files::DataFolder() + "/server" : options.dataFolder,
                              PublicHost(options));
    WebServiceSettings webSettings = folder.WebSettings(options.address, options.webPort);
    webSettings.maxConnections = options.webConnections;
    const WebService web(std::move(webSettings));
    // The web service holds connections on at most half of the files that the relay leaves to the rest.
    const MatchRelay relay(
        {.address = options.address, .port = options.matchPort, .reservedFiles = 2 * web.MaxConnections()});
    const Json match = Json::Map({{"address", PublicHost(options)}, {"port", relay.Port()}});
    const std::string settingsFile =
        folder.WriteClientSettings(Json::Map({{"match", match}, {"web", folder.WebClientSettings(web.Port())}}));

    fmt::print("Listening on {}: matches on port {}, the web service on port {}.\n", options.address, relay.Port(),
               web.Port());
    fmt::print("To play with this server: ./play --settings {}\n", settingsFile);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    CLI::App commandLine("The server of Zemikon. It runs until it is interrupted.", "zemikon-server");
    commandLine.set_version_flag("--version", "Zemikon " ZEMIKON_VERSION);
    commandLine
        .add_option("--data-dir", options.dataFolder, "Keep keys and scores here, not in ~/.local/share/zemikon/server")
        ->type_name("DIR");
    commandLine.add_option("--address", options.address, "Listen here; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    commandLine.add_option("--public-host", options.publicHost,
                           "The name or address by which clients reach this machine");
    commandLine.add_option("--match-port", options.matchPort, "The port of the match relay; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--web-port", options.webPort, "The port of the web service; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine
        .add_option("--web-connections", options.webConnections,
                    "The most connections that the web service holds at once; by default 1024, or a sixteenth of the "
                    "open files when that is fewer")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}

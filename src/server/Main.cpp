/*
 * Starts the server from its command line and keeps it running until a stop signal comes or its
 * database is replaced. main parses the options and sets up the stop signals before Serve opens
 * the folder, the web service and the relay, in that order. The client settings are written last,
 * because they hold the ports that were really taken. Between these steps Serve checks for a stop,
 * which leaves by an exception that main turns into status 0.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"
#include "server/ServerFolder.h"
#include "server/relay/MatchRelay.h"

namespace {

struct ServerOptions {
    std::string dataFolder;
    // Loopback, so other machines can connect only when --address says so.
    std::string address = "127.0.0.1";
    std::string publicHost;
    int matchPort = RelayOptions().port;
    int webPort = 9934;
    // Zero means that no limit was given; the option itself accepts only positive numbers.
    std::size_t webConnections = 0;
};

std::string PublicHost(const ServerOptions& options) {
    if (!options.publicHost.empty())
        return options.publicHost;
    if (options.address != "0.0.0.0" && options.address != "::")
        return options.address;
    // One byte more than gethostname may fill, and zeroed, so the text is terminated even if the
    // name is cut.
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    return name;
}

/// Only an address can be listened on; a name would have to be looked up.
std::string CheckAddress(const std::string& address) {
    // Large enough for either family; only whether the text parses matters. To CLI11, an empty
    // result means valid and other text is the error to show.
    in6_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) == 1 || inet_pton(AF_INET6, address.c_str(), &parsed) == 1)
        return "";
    return fmt::format("{} cannot be listened on: it is no IPv4 or IPv6 address", address);
}

struct Descriptor {
    // Owns the descriptor from here on. If this throws, the destructor does not run, so no
    // negative number is closed.
    explicit Descriptor(int opened) : number(opened) {
        if (number < 0)
            throw std::runtime_error("Cannot make a descriptor to wait on.");
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number;
};

/// Each step ends with the folder whole, so a stop that comes in between leaves it so. Returns the status to end with.
int Serve(const ServerOptions& options, const StopSignals& stopSignals) {
    // Takes group and others off the permissions of whatever the process creates from now on, so
    // it comes before the folder with its keys is made.
    umask(S_IRWXG | S_IRWXO);
    // Writing to a connection that the peer has closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    AllowManySockets();

    // Declared before the web service, so destroyed after it: the settings passed on carry this
    // object's folder descriptor.
    const ServerFolder folder(options.dataFolder.empty() ? Files::DataFolder() + "/server" : options.dataFolder,
                              PublicHost(options), &stopSignals);
    stopSignals.ThrowIfCome();
    WebServiceSettings webSettings = folder.WebSettings(options.address, options.webPort);
    webSettings.maxConnections = options.webConnections;
    // A wait of zero only asks, and does not use the signal up.
    webSettings.isStopping = [&stopSignals] { return stopSignals.WaitFor(std::chrono::milliseconds(0)) != 0; };
    // Readable once the store has closed for good, which ends the server as a stop signal does.
    const Descriptor storeReplaced(eventfd(0, EFD_CLOEXEC));
    // An eventfd takes exactly eight bytes. Its counter is not read here, so one write keeps it
    // readable, even if it comes before the poll below begins. The capture is by reference, so the
    // descriptor has to outlive the service.
    webSettings.onStoreReplaced = [&storeReplaced](const std::string&) {
        const std::uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = write(storeReplaced.number, &once, sizeof once);
    };
    const WebService web(std::move(webSettings));
    stopSignals.ThrowIfCome();
    // The web service holds connections on at most half of the files that the relay leaves to the rest.
    const MatchRelay relay(
        {.address = options.address, .port = options.matchPort, .reservedFiles = 2 * web.MaxConnections()});
    stopSignals.ThrowIfCome();
    // The ports come from the running services, not the options: with --match-port 0 the option
    // would still say 0.
    const Json match = Json::Map({{"address", PublicHost(options)}, {"port", relay.Port()}});
    const std::string settingsFile =
        folder.WriteClientSettings(Json::Map({{"match", match}, {"web", folder.WebClientSettings(web.Port())}}));

    fmt::print("Listening on {}: matches on port {}, the web service on port {}.\n", options.address, relay.Port(),
               web.Port());
    fmt::print("To play with this server: ./play --settings {}\n", settingsFile);
    // Output to a pipe or file is buffered, and these lines would otherwise stay unseen while the
    // poll below sleeps.
    std::fflush(stdout);
    pollfd ends[] = {{.fd = stopSignals.Descriptor(), .events = POLLIN, .revents = 0},
                     {.fd = storeReplaced.number, .events = POLLIN, .revents = 0}};
    // Sleeps without a time limit; an interrupted call is simply repeated.
    while (poll(ends, 2, -1) < 0 && errno == EINTR)
        ;
    // Index 1 is the store's entry above. If a stop signal is there as well, the replaced store
    // decides the status.
    if ((ends[1].revents & POLLIN) == 0)
        return 0;
    Log::Error("The server stops, since its database was replaced while it ran. Start it again to use the file that is "
               "there now.");
    return 1;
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
        ->check(CheckAddress)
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
    // Returns from main by itself for --help, --version and bad options, before the folder is
    // touched.
    CLI11_PARSE(commandLine, argc, argv);

    // Outside the try block so that the handler below can still ask it; empty if its own
    // constructor threw.
    std::optional<StopSignals> stopSignals;
    try {
        stopSignals.emplace();
        return Serve(options, *stopSignals);
    } catch (const StopSignals::Stopped&) {
        // Has to stand before the std::exception handler, which would match Stopped too.
        return 0;
    } catch (const std::exception& error) {
        // What failed because a stop cut a wait short is no fault.
        if (stopSignals && stopSignals->WaitFor(std::chrono::milliseconds(0)) != 0)
            return 0;
        Log::Error("{}", error.what());
        return 1;
    }
}

#include "WebClient.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "common/Encription.h"
#include "common/WebPaths.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace WebClient {

namespace {

std::size_t Collect(const char* bytes, std::size_t, std::size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(bytes, count);
    return count;
}

} // namespace

std::string LeaderboardText(const WebKeys& keys, const std::string& name, const std::string& board,
                            const std::string& figures) {
    const std::string device = Encription::Md5Sum(name);
    const bool isPost = figures != "0#0#0";
    return fmt::format("{}#Model#{}#{}#{}#{}#{}#phone#{}#1/2/2026#{}", device, name, board == "score" ? "alps" : "0",
                       figures, board, isPost ? "postdata" : "getdata",
                       Encription::Md5Sum(name + device + keys.hashKey), isPost ? "rider_fred" : "");
}

namespace {

std::string DataField(const WebKeys& keys, const std::string& text, const std::string& iv) {
    return "data=" + Http::Escape(Encription::SimpleTripleDes(text, keys.requestKey, iv));
}

} // namespace

std::string LeaderboardForm(const WebKeys& keys, const std::string& text) {
    return DataField(keys, text, keys.requestIv);
}

std::string DeviceCountForm(const WebKeys& keys, const std::string& device) {
    return DataField(keys, device, keys.requestIv);
}

std::string EmailForm(const WebKeys& keys, const std::string& device) {
    // As long an address as the game lets a player type.
    const std::string email = fmt::format("{:x<38}@example.org", device.substr(0, 38));
    return DataField(keys, fmt::format("{}#{}##{}#1/2/2026", device, email, Encription::Md5Sum(device + keys.hashKey)),
                     keys.requestIv);
}

std::string PushForm(const WebKeys& keys, const std::string& device) {
    return "app_name=Zemikon&" +
           DataField(keys, fmt::format("{}#sender#token-{}#Model#1/2/2026#Linux#", device, device), keys.pushIv) +
           "&push_mode=prod";
}

long Send(const WebServiceSettings& settings, int port, const char* path, const std::string& form,
          const std::string& fromAddress, Outcome* outcome, std::string* reply) {
    const std::string url = fmt::format("https://127.0.0.1:{}{}", port, path);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(client.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(client.get(), CURLOPT_INTERFACE, fromAddress.c_str());
    curl_blob certificate{const_cast<char*>(settings.certificate.data()), settings.certificate.size(), CURL_BLOB_COPY};
    curl_easy_setopt(client.get(), CURLOPT_CAINFO_BLOB, &certificate);
    curl_easy_setopt(client.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(client.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(client.get(), CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(client.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(client.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(client.get(), CURLOPT_WRITEDATA, &body);
    long answered = 0;
    if (curl_easy_perform(client.get()) != CURLE_OK ||
        curl_easy_getinfo(client.get(), CURLINFO_RESPONSE_CODE, &answered) != CURLE_OK)
        answered = 0;
    if (outcome) {
        const auto stage = [&](CURLINFO info) {
            curl_off_t microseconds = 0;
            curl_easy_getinfo(client.get(), info, &microseconds);
            return std::chrono::microseconds(microseconds);
        };
        *outcome = {.status = answered,
                    .connected = stage(CURLINFO_CONNECT_TIME_T),
                    .handshaken = stage(CURLINFO_APPCONNECT_TIME_T),
                    .answering = stage(CURLINFO_STARTTRANSFER_TIME_T)};
    }
    if (reply)
        *reply = std::move(body);
    return answered;
}

std::optional<Clock::duration> AskLeaderboard(const WebServiceSettings& settings, int port, const std::string& text,
                                              const std::string& fromAddress, Outcome* outcome) {
    const Clock::time_point start = Clock::now();
    std::string reply;
    const long status = Send(settings, port, WebPaths::kLeaderboard, LeaderboardForm(settings.keys, text), fromAddress,
                             outcome, &reply);
    if (status != 200 || !Contains(reply, "payload"))
        return std::nullopt;
    return Clock::now() - start;
}

} // namespace WebClient

#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr int kIdleWaitMs = 1000;

std::string EncodeForm(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    return body;
}

bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
    const std::string_view name = host;
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

} // namespace

class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, int id, HttpRequest request)
        : m_multi(multi), m_easy(curl_easy_init()), m_id(id), m_request(std::move(request)) {
        curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(m_request.timeoutSeconds * 1000)));
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // A proxy named in the environment would look for the server on its own machine.
        if (IsOnThisMachine(m_request.url))
            curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        if (!m_request.form.empty())
            curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(m_request).c_str());
        if (!m_request.trustedCertificate.empty())
            TrustOnly(m_request.trustedCertificate);
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(const CURL* easy) const { return m_easy == easy; }

    Result Finish(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);

        HttpResponse response{.status = static_cast<int>(status)};
        if (outcome == CURLE_WRITE_ERROR)
            response.error = "The reply is too long";
        else if (outcome != CURLE_OK)
            response.error = curl_easy_strerror(outcome);
        else if (status < 200 || status > 299)
            response.error = fmt::format("HTTP status {}", status);
        else
            response.text = std::move(m_reply);
        return {m_id, std::move(response)};
    }

private:
    void TrustOnly(std::string& certificate) {
        curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(m_easy, CURLOPT_CAPATH, nullptr);
    }

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.m_reply.size() + count > transfer.m_request.maxReplyBytes)
            return 0;
        transfer.m_reply.append(bytes, count);
        return count;
    }

    CURLM* m_multi;
    CURL* m_easy;
    int m_id;
    HttpRequest m_request;
    std::string m_reply;
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    if (!m_multi)
        throw std::runtime_error("cannot start the HTTP client");
    m_thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    curl_multi_wakeup(m_multi);
    m_thread.join();
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void HttpWorker::Start(int id, HttpRequest request) {
    const std::scoped_lock lock(m_mutex);
    m_requests.emplace_back(id, std::move(request));
    curl_multi_wakeup(m_multi);
}

std::vector<HttpWorker::Result> HttpWorker::TakeResults() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_results, {});
}

void HttpWorker::Run() {
    while (AdoptRequests()) {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        CollectFinished();
        curl_multi_poll(m_multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
}

bool HttpWorker::AdoptRequests() {
    std::unique_lock lock(m_mutex);
    if (m_stopping)
        return false;
    auto requests = std::exchange(m_requests, {});
    lock.unlock();

    for (auto& [id, request] : requests)
        m_transfers.push_back(std::make_unique<Transfer>(m_multi, id, std::move(request)));
    return true;
}

void HttpWorker::CollectFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &messagesLeft)) {
        const auto transfer =
            std::ranges::find_if(m_transfers, [&](const auto& each) { return each->Uses(message->easy_handle); });
        Result result = (*transfer)->Finish(message->data.result);
        m_transfers.erase(transfer);

        const std::scoped_lock lock(m_mutex);
        m_results.push_back(std::move(result));
    }
}

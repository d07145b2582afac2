#include "engine/net/Http.h"

#include <unordered_map>

#include "engine/core/Text.h"
#include "engine/net/HttpWorker.h"
#include "engine/scene/Engine.h"

namespace {

class HttpSystem : public System {
public:
    void Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
        const int id = m_nextId++;
        m_waiting.emplace(id, Waiting{&owner, std::move(onDone)});
        m_worker.Start(id, std::move(request));
    }

    void BeginFrame() override {
        if (m_waiting.empty())
            return;
        for (const HttpWorker::Result& result : m_worker.TakeResults()) {
            const Waiting waiting = std::move(m_waiting.extract(result.id).mapped());
            if (waiting.owner && waiting.onDone)
                Log::Guard([&] { waiting.onDone(result.response); });
        }
    }

private:
    struct Waiting {
        Handle<const Object> owner;
        std::function<void(const HttpResponse&)> onDone;
    };

    HttpWorker m_worker;
    std::unordered_map<int, Waiting> m_waiting;
    int m_nextId = 0;
};

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

} // namespace

void Http::Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    Engine::Get<HttpSystem>().Send(owner, std::move(request), std::move(onDone));
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (IsUnreserved(letter))
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

bool Http::IsWebUrl(std::string_view url) {
    const std::string lowerCase = ToLower(url);
    return lowerCase.starts_with("http://") || lowerCase.starts_with("https://");
}

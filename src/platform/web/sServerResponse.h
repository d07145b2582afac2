#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/net/Http.h"

struct sServerResponse;

/// Whom to tell when a job ends. It is not called once its owner is gone; the default one tells nobody.
class ServerCallback {
public:
    using Function = std::function<void(const sServerResponse&)>;

    ServerCallback() = default;
    ServerCallback(const Object* owner, Function function) : m_owner(owner), m_function(std::move(function)) {}
    template <class Owner>
    ServerCallback(Owner* owner, void (Owner::*method)(const sServerResponse&))
        : ServerCallback(owner, Function(std::bind_front(method, owner))) {}

    void operator()(const sServerResponse& response) const {
        if (m_owner && m_function)
            m_function(response);
    }

private:
    Handle<const Object> m_owner;
    Function m_function;
};

struct sServerResponse {
    HttpResponse m_requestedWWW; ///< the reply's `text`, or else the `error`
    ServerCallback m_callBack;
    float m_startTime = 0.0f; ///< seconds of game time
    float m_endTime = 0.0f;
    float m_responseTime = 0.0f;
    int m_jobId = 0;
};

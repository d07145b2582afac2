#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

/// A request, read whole, as the web service's routes see it.
struct WebQuery {
    std::string method; ///< as sent, such as "POST"
    std::string path;   ///< without the query
    /// Of the query and of a posted form, decoded. A name given twice had the same value each time.
    std::map<std::string, std::string, std::less<>> fields;
    std::string peerAddress; ///< of the client, as its connections are counted: the address or its /64
    std::string peerNetwork; ///< the /24 or /48 around it
    /// After it the client has stopped waiting, and the connection is cut.
    std::chrono::steady_clock::time_point deadline;

    /// Empty when it is missing.
    std::string Field(std::string_view name) const {
        const auto field = fields.find(name);
        return field == fields.end() ? std::string() : field->second;
    }
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";

    /// A request that is the client's fault, and why.
    static WebReply Refusal(std::string reason) { return {.status = 400, .body = std::move(reason)}; }
};

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Names and values, in the order in which they are sent.
using WebFields = std::vector<std::pair<std::string, std::string>>;

class Transfer;

/// What to ask of a server.
struct TransferOptions {
    std::string url;                  // http or https
    std::optional<std::string> post;  // the body of a POST; without one the request is a GET
    WebFields headers;
    double answerTimeout = 0;  // wall-clock seconds until the answer must have begun; 0 waits for ever
    double stallTimeout = 0;   // wall-clock seconds that a begun answer may pause; 0 waits for ever
    // A file that takes the body. Only a complete answer of status 200 replaces it: any other status fails the
    // transfer as an HTTP error, and its body is held as an error page is.
    std::string saveTo;
    // A longer body fails the transfer; 0 is kMostBytesInMemory, or no limit for a file. An error status's body is held
    // in memory only as far as this (kMostBytesInMemory for a file when it is 0) or `mostInMemory`, and the transfer
    // ends there as the HTTP error that it is.
    std::uint64_t mostBytes = 0;
    // Once the body of a successful answer outgrows `mostInMemory`, all of it goes to this file as it arrives, and the
    // transfer holds none of it. A partial answer (206) goes on after the `resumedBytes` that the file holds. Any other
    // is the whole resource: it empties the file as its body begins, and may be `resumedBytes` longer than the most.
    std::string appendTo;
    std::uint64_t mostInMemory = 0;
    std::uint64_t resumedBytes = 0;
    bool detached = false;  // nobody waits for it: clocks ignore it, and quitting gives it a moment to finish

    // Both run on the network thread.
    std::function<void(const Transfer&)> onProgress;
    std::function<void(const Transfer&)> onFinished;
};

/// One HTTP exchange on the network thread, usable from any thread. Game code mostly wants `WebRequest`.
class Transfer {
public:
    /// `TooLong` and `CannotWrite` count as network errors where only those and HTTP errors are told apart.
    enum class Outcome : std::uint8_t {
        Running,
        Success,
        HttpError,
        NetworkError,
        TimedOut,
        Aborted,
        TooLong,
        CannotWrite
    };

    static constexpr std::int32_t kOkStatus = 200;
    static constexpr std::int32_t kPartialStatus = 206;
    static constexpr std::int32_t kFirstErrorStatus = 400;
    static constexpr const char* kAbortedText = "Request aborted";
    /// What a phone can hold of one answer, whatever a server sends or claims.
    static constexpr std::uint64_t kMostBytesInMemory = 64 << 20;

    /// The transfer runs to its end whether or not the result is kept. Throws for a header that holds a line break.
    static std::shared_ptr<Transfer> start(TransferOptions options);

    /// The most connections open at once to one host (a name and a port); further transfers to it queue.
    static void setConnectionLimit(std::int32_t connections);

    /// The transfer ends shortly afterwards and keeps what it has received.
    void abort() { abortWanted_ = true; }

    Outcome outcome() const { return outcome_; }
    bool isDone() const { return outcome_ != Outcome::Running; }
    std::uint64_t receivedBytes() const { return received_; }
    /// The length that the answer states, 0 while unknown. Of one that was `TooLong`, the least it was.
    std::uint64_t expectedBytes() const { return expected_; }
    /// Of the received bytes, those that went to a file.
    std::uint64_t appendedBytes() const { return appended_; }
    /// The answer's, once its body has begun to arrive or the transfer is done; 0 until then, or without an answer.
    std::int32_t status() const { return status_; }

    // These belong to the network thread until the transfer is done.
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }
    const WebFields& responseHeaders() const { return responseHeaders_; }  // names in lower case

private:
    friend class Exchange;

    std::atomic<Outcome> outcome_ = Outcome::Running;
    std::atomic<bool> abortWanted_ = false;
    std::atomic<std::uint64_t> received_ = 0;
    std::atomic<std::uint64_t> expected_ = 0;
    std::atomic<std::uint64_t> appended_ = 0;
    std::atomic<std::int32_t> status_ = 0;
    std::string error_;
    std::string body_;
    WebFields responseHeaders_;
};

}  // namespace Engine

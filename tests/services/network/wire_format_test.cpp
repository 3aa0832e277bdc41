#include "services/network/wire_format.h"

#include <gmock/gmock.h>

#include "services/network/byte_buffer.h"
#include "services/network/send_queue.h"
#include "support/game_server.h"

namespace {

using namespace Tarvik;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(WireFormat, AClientFrameIsTotalNameIdAndData) {
    ByteBuffer writer;
    EXPECT_EQ(clientFrame(writer, "Hi", 0x0102, "xyz"), "\x0B\0\2\0Hi\2\1\3\0xyz"s);
    EXPECT_EQ(clientFrame(writer, "", 0, ""), "\6\0\0\0\0\0\0\0"s);
}

TEST(WireFormat, AStreamGivesTheSamePayloadsInPiecesOfAnySize) {
    const std::vector<std::string> payloads{"first", "", std::string(0x180, '\xFF'), "last"};
    std::string bytes;
    for (const std::string& payload : payloads) bytes += Testing::GameServer::frame(payload);

    for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
        FrameStream stream;
        std::vector<std::string> cut;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            stream.append(bytes.substr(at, piece));
            while (const auto payload = stream.next()) cut.emplace_back(*payload);
        }
        ASSERT_EQ(cut, payloads) << "in pieces of " << piece;
    }
}

TEST(SendLimiter, AllowsABurstThenThePaceOfTheSecondThenThatOfTheMinute) {
    const SendLimits limits{true, 30.0f, 600.0f};
    SendLimiter limiter(limits);
    std::vector<int> passes;
    while (passes.size() < 400) {
        passes.push_back(1);
        while (limiter.countFrame()) ++passes.back();
        limiter.endPass();
    }
    EXPECT_THAT(std::span(passes).first(3), ElementsAre(31, 3, 3));
    EXPECT_THAT(std::span(passes).last(100), testing::Each(1));
}

}  // namespace

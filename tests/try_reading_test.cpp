// Reads that do not end the run: each fault as the caller sees it, the
// token found, and the stream left after it so that reading goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checklib/checklib.h"

namespace {

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

TEST(TryReading, EveryFaultAndTheTokenAfterIt) {
    // One output of many cases: each read reports and the next goes on.
    std::string text = "1.5 x 7 12 +3 " + std::string(300, '9') + " last";
    auto stream = std::make_unique<InStream>();
    stream->openMemory(fileNameOf("output"), OutputRole, bytesOf(text), text.size());

    TryRead<Real> real = stream->tryReadReal();
    EXPECT_TRUE(real && real.value == 1.5_real && real.token.view() == "1.5");
    real = stream->tryReadReal();
    EXPECT_TRUE(real.fault == ReadFault::Malformed && real.token.view() == "x");
    TryRead<std::int64_t> integer = stream->tryReadInteger(0, 9);
    EXPECT_TRUE(integer && integer.value == 7);
    integer = stream->tryReadInteger(0, 9);
    EXPECT_TRUE(integer.fault == ReadFault::OutOfRange && integer.value == 12);
    integer = stream->tryReadInteger();
    EXPECT_TRUE(integer && integer.value == 3);  // readInteger's syntax: a plus sign is taken
    TryRead<ShortString> token = stream->tryReadToken();
    EXPECT_EQ(token.fault, ReadFault::TooLong);
    EXPECT_EQ(token.token.view(), std::string(255, '9'));
    token = stream->tryReadToken();
    EXPECT_TRUE(token && token.value.view() == "last");
    real = stream->tryReadReal();
    EXPECT_TRUE(real.fault == ReadFault::Missing && real.token.length == 0);
    EXPECT_TRUE(stream->atEnd());
    stream->close();
}

}  // namespace

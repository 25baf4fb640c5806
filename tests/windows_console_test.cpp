// The console path on a real console: what lands in the screen buffer, in
// which attribute, and where the cursor goes. Standard error must be a
// console; elsewhere (a pipe, as under ctest) the tests skip, unless
// CHECKER_NEED_CONSOLE is set. scripts/stage-windows runs this program on a
// terminal, where Wine gives it a console.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

class WindowsConsoleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        console_ = GetStdHandle(STD_ERROR_HANDLE);
        DWORD mode = 0;
        if (!GetConsoleMode(console_, &mode) || !GetConsoleScreenBufferInfo(console_, &saved_)) {
            if (std::getenv("CHECKER_NEED_CONSOLE") != nullptr) FAIL() << "standard error is not a console";
            GTEST_SKIP() << "standard error is not a console";
        }
    }
    void TearDown() override {
        if (!IsSkipped()) SetConsoleTextAttribute(console_, saved_.wAttributes);
    }

    // Starts the layer with the console's attribute set to start.
    void startWith(WORD start) {
        SetConsoleTextAttribute(console_, start);
        platform::initialise(0, nullptr);
    }

    CONSOLE_SCREEN_BUFFER_INFO screen() {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(console_, &info);
        return info;
    }

    // The characters and attributes of the count cells from at.
    std::u16string charactersAt(COORD at, DWORD count) {
        std::u16string text(count, u'\0');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console_, reinterpret_cast<wchar_t*>(text.data()), count, at, &read);
        text.resize(read);
        return text;
    }
    std::basic_string<WORD> attributesAt(COORD at, DWORD count) {
        std::basic_string<WORD> attributes(count, 0);
        DWORD read = 0;
        ReadConsoleOutputAttribute(console_, attributes.data(), count, at, &read);
        attributes.resize(read);
        return attributes;
    }

    // Writes on a fresh line, so that nothing wraps.
    COORD freshLine() {
        platform::consoleWrite("\r\n", 2);
        return screen().dwCursorPosition;
    }

    HANDLE console_ = nullptr;
    CONSOLE_SCREEN_BUFFER_INFO saved_{};
};

void write(const char* text) { platform::consoleWrite(text, std::strlen(text)); }

TEST_F(WindowsConsoleScreen, ColourReplacesTheForegroundOnTheStartBackground) {
    startWith(0x1E);  // yellow on blue
    COORD at = freshLine();
    platform::consoleSetColour(10);
    write("ok");
    platform::consoleSetColour(7);
    write(" x");
    EXPECT_EQ(attributesAt(at, 4), (std::basic_string<WORD>{0x1A, 0x1A, 0x17, 0x17}));
    EXPECT_EQ(screen().wAttributes, 0x17);
}

TEST_F(WindowsConsoleScreen, CodePage866BytesShowAsTheirCharacters) {
    startWith(0x07);
    COORD at = freshLine();
    // А, ☺, ESC as an arrow, р, ▒, the no-break space, ⌂.
    write("\x80\x01\x1b\xE0\xB1\xFF\x7F");
    EXPECT_EQ(charactersAt(at, 7), u"\u0410\u263A\u2190\u0440\u2592\u00A0\u2302");
}

TEST_F(WindowsConsoleScreen, LineEndsAndBackspaceMoveTheCursor) {
    startWith(0x07);
    COORD at = freshLine();
    write("ab\x08" "c");
    EXPECT_EQ(charactersAt(at, 2), u"ac");  // the backspace moved back, erasing nothing
    write("\r\n");
    COORD after = screen().dwCursorPosition;
    EXPECT_EQ(after.X, 0);
    EXPECT_EQ(after.Y, at.Y + 1);
}

// Needs a Ctrl-C typed on the console: scripts/stage-windows types it once
// it reads "ready", and expects exit code 255 with nothing written after.
TEST_F(WindowsConsoleScreen, CtrlCEndsTheRun) {
    if (std::getenv("CHECKER_TYPE_CTRL_C") == nullptr) GTEST_SKIP() << "nobody types Ctrl-C";
    startWith(0x07);
    write("ready\r\n");
    Sleep(60000);
    write("no Ctrl-C came");
    platform::exitProcess(1);
}

}  // namespace

// A fixture for the tests that call into the x87 unit as a checker does:
// whatever settings and flags a test left behind, the next starts from the
// start-up ones.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/x87_state.h"

// Restores the start-up settings whatever a test left behind.
class CallerState : public ::testing::Test {
protected:
    void SetUp() override {
        control_ = controlWord();
        mxcsr_ = mxcsr();
    }
    void TearDown() override {
        asm volatile("fnclex");
        setControlWord(control_);
        setMxcsr(mxcsr_);
    }

private:
    std::uint16_t control_ = 0;
    unsigned mxcsr_ = 0;
};

#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(CheckedMath, DivisionByZeroAndZeroByZeroAreDifferentErrors)
{
    EXPECT_DOUBLE_EQ(Divide(1, 4), 0.25);
    EXPECT_THROW(Divide(5, 0), EZeroDivide);
    EXPECT_THROW(Divide(-5, 0), EZeroDivide);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    EXPECT_THROW(Divide(0, -0.0), EInvalidOp);
}

TEST(CheckedMath, RootsAndPowersOfNegatives)
{
    EXPECT_DOUBLE_EQ(Sqrt(9), 3);
    EXPECT_THROW(Sqrt(-1), EInvalidOp);
    EXPECT_DOUBLE_EQ(Power(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Power(1.05, 0), 1);
    EXPECT_DOUBLE_EQ(Power(0, 2), 0);
    EXPECT_THROW(Power(-2, 0.5), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
}

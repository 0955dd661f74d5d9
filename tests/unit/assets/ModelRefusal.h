#pragma once

// How both model readers refuse a file: not read, the one message, and nothing of the file kept.

#include "assets/ModelReadResult.h"

#include <gtest/gtest.h>

#include <string>

inline void ExpectRefused(const ModelReadResult& result, const std::string& message)
{
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, message);
    EXPECT_TRUE(result.vertexData.empty());
    EXPECT_EQ(result.vertexCount, 0);
}

#pragma once

// The headless OpenGL as the tests use it: every call recorded, and a call the game is not expected to make
// fails the running test, naming the function.

#include "platforms/headless/HeadlessGL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RecordingGL {

// Installs the headless OpenGL afresh (see HeadlessGL::Install). Call in each test's set-up.
void Install();

// Whether the recording holds calls with these names in this order, other calls allowed before, between
// and after them; a failure lists the recorded names.
testing::AssertionResult CalledInOrder(const std::vector<std::string>& names);

using HeadlessGL::Answers;
using HeadlessGL::Calls;
using HeadlessGL::CallsNamed;
using HeadlessGL::Clear;
using HeadlessGL::GetAnswers;
using HeadlessGL::Names;
using HeadlessGL::SetRecording;

} // namespace RecordingGL

#pragma once

// The headless OpenGL as the tests use it: every call recorded, and a call the game is not expected to make
// fails the running test, naming the function.

#include "headless/HeadlessGL.h"

namespace RecordingGL {

// Installs the headless OpenGL afresh (see HeadlessGL::Install). Call in each test's set-up.
void Install();

using HeadlessGL::Answers;
using HeadlessGL::Calls;
using HeadlessGL::CallsNamed;
using HeadlessGL::Clear;
using HeadlessGL::GetAnswers;
using HeadlessGL::Names;
using HeadlessGL::SetRecording;

} // namespace RecordingGL

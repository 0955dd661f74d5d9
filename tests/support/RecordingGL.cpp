#include "support/RecordingGL.h"

#include <gtest/gtest.h>

namespace RecordingGL {

void Install()
{
    HeadlessGL::Install();
    HeadlessGL::SetUnexpectedCallHandler(
        [](const std::string& name) { ADD_FAILURE() << "unexpected OpenGL call: " << name; });
}

} // namespace RecordingGL

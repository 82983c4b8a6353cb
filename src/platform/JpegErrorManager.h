#pragma once

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

// libjpeg's error manager with a jump back to the caller's set-up point and
// room for the message. Plain data only: the jump skips no destructor.
struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's error exit: keeps the message and jumps back to the set-up point.
[[noreturn]] inline void JpegFailAndJump(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Sets the manager up for one codec: libjpeg's defaults, errors jump back to
// the set-up point, messages are not printed. Returns the codec's `err`.
inline jpeg_error_mgr* JpegSetUpErrors(JpegErrorManager& errors)
{
    std::memset(&errors, 0, sizeof errors);
    jpeg_error_mgr* base = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFailAndJump;
    errors.base.output_message = [](j_common_ptr) {};
    return base;
}

#pragma once
// The box shown while a call into the measuring software waits for its answer: the window
// keeps painting, and Cancel ends the call (the caller then leaves the document as it was and
// says so). Installed once at start-up; one box a call, gone when the call ends.
//
//   measuring::InstallMeridelWaitBox();
namespace measuring {

void InstallMeridelWaitBox();

} // namespace measuring

#pragma once

// How long a test waits for what a working program does at once (a process ending, a file
// written, a signal arriving) before it calls it a fault. A ceiling only, never the criterion:
// generous enough for a heavily loaded machine, and a fault still shows, only later.
constexpr int WaitCeilingMs = 30'000;

#pragma once

class Application;
class QtPlatform;

// In the benchmark build of the program only: report start-up, or peak memory after one reading and one report, or
// time the practice, as ASTRAVIDA_BENCH asks. Called once the program has started.
void benchAfterStart(Application& app, QtPlatform& platform);

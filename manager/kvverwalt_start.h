// The start of the project manager: intro, program paths, the forms, the loop.
#pragma once

// Runs the program; returns its exit code (always 0).
int KvverwaltStarten(int argc, char** argv);

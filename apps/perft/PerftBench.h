// perft --bench: our counting speed on fixed positions, and stockfish's beside it.
#pragma once

// Prints the figures; returns the exit status (0, or 1 when a count is wrong).
int RunBench();

#pragma once
// The couple totals of the form set: IKZE payments and the internet deduction of each person over all
// the person's PIT/O annexes (with their limit checks), and the person's individual child-relief amount.

// Registers the three couple nodes with the form set.
void RejestrujSumyMalzonkow();

#pragma once
// Puts the import library's exported functions into the program's export table.
void RejestrujEksportyImportu();

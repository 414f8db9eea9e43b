#pragma once
// Installs the income, identification and scale-advances topics in the root's creation table.

void RejestrujTematyDochodow();

#pragma once
// The built-in list of countries and territories applying harmful tax competition.

// Fills the year's list; called once from the library's registration, before any form set exists.
void WypelnijPanstwaSzkodliwejKonkurencji();

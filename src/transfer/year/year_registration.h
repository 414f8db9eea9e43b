#pragma once
// The year's start-up registration: every form class and set node of the 2022 models, and the facade's
// label lookup for the models' messages. Runs once per process (later calls return at once); the year set
// calls it before its first form set.

void RejestrujKlasyRoku2022();

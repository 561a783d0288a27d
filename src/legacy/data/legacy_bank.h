#pragma once
#include "common/item_bank.h"
#include "common/store.h"
#include <QString>
#include <functional>

// The older paper's operation questions 11 to 29 in fifteen sets, kept in
// content/legacy/setNN.json (bank "legacy-operation").
namespace legacy {

constexpr int kSets = 15;
constexpr int kFirstRow = 11;
constexpr int kLastRow = 29;

// Compares the set key with the keys of sets first..last ("第1套" to "第15套"
// unless told otherwise) in turn, exactly, reading it afresh through readKey
// before each comparison; the number of the first that matches, or 0 after
// the last read.
int matchSet(const std::function<QString()>& readKey, int first = 1, int last = kSets);

// The questions of set n (1..15), or nullptr while its file is not part of
// the program.
const bank::ItemSet* questionSet(int n);

// Writes the set's task texts into QuestionStem and its model steps into
// AnalysisText of rows 11 to 29, and nothing else.
void writeRows(const bank::ItemSet& set, Module1::Store& store);

// Tests only: where the sets come from instead of the compiled-in files (a
// small fixture); an empty function goes back to the files.
void useSetsForTests(std::function<const bank::ItemSet*(int n)> source);

} // namespace legacy

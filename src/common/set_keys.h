#pragma once
#include <QString>
#include <QStringList>

// The mock-exam sets as the windows name them, and where their folders lie.
namespace sets {

// The number of mock sets of the operation exam.
constexpr int kCount = 20;

// The key of set n, as the set chooser lists it and every window compares it: "第3套".
QString key(int n);
// The keys of sets 1..count, in order.
QStringList keys(int count = kCount);
// The number of the set whose key equals key exactly (no trimming, no case
// or width folding), 1..count; 0 for none.
int number(const QString& key, int count = kCount);

// The content file of set n in a bank of one file a set: "<folder>/set07.json".
QString file(const QString& folder, int n);

// The Windows folder under which set n keeps its folders of candidate work,
// source material and answers: set 1 under its own root, the others under
// the product's.
QString folderRoot(int n);
// One of those folders of set n: kind is "考生文件夹", "原始素材" or "答案".
QString folder(int n, const QString& kind);

} // namespace sets

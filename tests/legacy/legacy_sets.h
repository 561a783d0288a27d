#pragma once
#include "common/item_bank.h"
#include "legacy/data/legacy_bank.h"
#include <QList>
#include <QString>

// A small stand-in for the fifteen question files: set n, question q has
// the two-line stem "n-q 题目" / "第二行" and the steps "n-q 步骤"; every
// test that loads the window reads these instead of the compiled-in sets,
// and puts the files back when it ends.
class LegacyFixtureSets {
public:
    LegacyFixtureSets()
    {
        for (int n = 1; n <= legacy::kSets; ++n) {
            bank::ItemSet set;
            set.key = QStringLiteral("第%1套").arg(n);
            set.count = legacy::kLastRow - legacy::kFirstRow + 1;
            for (int q = legacy::kFirstRow; q <= legacy::kLastRow; ++q) {
                bank::Item item;
                item.no = q;
                item.type = bank::ItemType::Operation;
                item.stem = {stemLine(n, q), QStringLiteral("第二行")};
                item.explanation = {steps(n, q)};
                set.items << item;
            }
            sets_ << set;
        }
        legacy::useSetsForTests([this](int n) { return &sets_.at(n - 1); });
    }
    ~LegacyFixtureSets() { legacy::useSetsForTests({}); }
    LegacyFixtureSets(const LegacyFixtureSets&) = delete;
    LegacyFixtureSets& operator=(const LegacyFixtureSets&) = delete;

    static QString stemLine(int n, int q) { return QStringLiteral("%1-%2 题目").arg(n).arg(q); }
    static QString stem(int n, int q) { return stemLine(n, q) + QStringLiteral("\r\n第二行"); }
    static QString steps(int n, int q) { return QStringLiteral("%1-%2 步骤").arg(n).arg(q); }

private:
    QList<bank::ItemSet> sets_;
};

#pragma once
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h"
#include <QList>
#include <QStringList>

// The folders each mock set resets, one table for every test that needs them:
// the tests of the sets' files compare it with what the files give, the tests
// of the reset take the folders from the set data.

// A set's folders in reset order: a re-created tree as its paths, parent
// before child, and "-NAME" for a top folder that is only deleted.
inline QStringList flatFolders(const mockexam::TaskSet& set)
{
    QStringList out;
    for (const folders::FolderEntry& e : set.folders)
        for (const QString& p : e.paths)
            out << (e.recreate ? p : QStringLiteral("-") + p);
    return out;
}

// What the file of set n must give, in the notation of flatFolders.
inline QStringList expectedFolders(int n)
{
    static const QList<QStringList> table = {
        // 1
        {"SSSQQQ", "SSSQQQ\\FBNRTY", "QWERTU", "QWERTU\\QWBNMW", "QWERTU\\QWBNMW\\QERMMR", "APPLE", "APPLE\\PFDK",
         "DFGUPR", "DFGUPR\\TWVGU", "DFGUPR\\TWVGU\\ALEM", "TWEQP", "TWEQP\\QZASG", "TWEQP\\QZASG\\WKQA", "QSKML",
         "QSKML\\PPPMWQ", "QSKML\\PPPMWQ\\TREEWQ"},
        // 2
        {"-TONGK", "HNWQMW", "HNWQMW\\ANHGK", "HNWQMW\\ANHGK\\QWEGGH", "PVAS", "PVAS\\FHDW", "DFRTHG", "DFRTHG\\VMQC",
         "NWQMWN", "ZSAP", "ZSAP\\TREEWQ", "QWERTU", "QWERTU\\PPPMWQ", "QWERTU\\PPPMWQ\\AAHW"},
        // 3
        {"SSSQQQ", "NWQMWN", "NWQMWN\\QWEGGH", "ASERTU", "ASERTU\\KBMQ", "HYKWQ", "HYKWQ\\RVBGH",
         "HYKWQ\\RVBGH\\QOOPL"},
        // 4
        {"HNWQMW", "HNWQMW\\GHHHT", "ASERTU", "ASERTU\\SDHK", "ASERTU\\SDHK\\EGGHT", "CRQP", "CRQP\\LNMW", "BNKMW",
         "BNKMW\\MWSA", "BNKMW\\MWSA\\YBEW"},
        // 5
        {"GHRTYU", "GHRTYU\\BNHJQ", "GHRTYU\\BNHJQ\\DFRTHG", "PPPMWQ", "PPPMWQ\\QTGHR", "QWERTU", "QWERTU\\VGHSA",
         "QWERTU\\VGHSA\\MWLQ", "EWQPV", "EWQPV\\YMKU", "SLQPW", "SLQPW\\BGWTU", "WSPVK", "WSPVK\\FRPWC",
         "WSPVK\\FRPWC\\TRUQW"},
        // 6
        {"-HNMTEW", "LSRTU", "LSRTU\\JGTEW", "BTGKSP", "BTGKSP\\VGHSA", "BTGKSP\\VGHSA\\MWLQ", "VKMQR", "SQMWSG",
         "SQMWSG\\AMGHU", "SQMWSG\\AMGHU\\RTUMG"},
        // 7
        {"SSSQQQ", "HNMTEW", "HNMTEW\\RTYUP", "HNMTEW\\RTYUP\\KOOP", "MKEEP", "BXLMQ", "BXLMQ\\NASDQ",
         "BXLMQ\\NASDQ\\UTSEL", "SDGKL", "SDGKL\\WINBJ"},
        // 8
        {"VCSFKP", "VCSFKP\\WBJ", "FBREQ", "TEWP", "TEWP\\BRVX", "PSMR", "PSMR\\NASD", "MING", "MING\\RQHKL"},
        // 9
        {"GWKLM", "NMTEW", "NMTEW\\KMWR", "LMPN", "WKPQ", "WKPQ\\JEAM", "SQAK", "SQAK\\RQHKL"},
        // 10
        {"-REAMK", "KLTY", "KLTY\\AGML", "ZETU", "WKLM", "WKLM\\VMBN", "WHBQ", "WHBQ\\HKL"},
        // 11
        {"-CFBN", "GVGV", "HOOP", "HOOP\\TOOL", "HOOP\\TOOL\\RUPQ", "WQPC", "WQPC\\ARWP", "WQPC\\ARWP\\TREW", "BEEP",
         "BEEP\\VQUP", "BEEP\\VQUP\\PQMA"},
        // 12
        {"SFTNGH", "MOOP", "MOOP\\RCLA", "MOOP\\RCLA\\MDOC", "BHHQ", "BHHQ\\VCCP", "AZZU", "BNNQ", "BNNQ\\TEVP",
         "BNNQ\\VQUP", "BNNQ\\VQUP\\PQMA"},
        // 13
        {"SFTNGH", "GHSTRE", "GHSTRE\\RCLA", "GHSTRE\\JUWP", "QVPA", "QVPA\\BMZP", "WGHST", "WGHST\\FSAQ",
         "WGHST\\FSAQ\\XSGF", "WGHST\\FSAQ\\YYMA"},
        // 14
        {"-SLMTUQ", "GHSTRE", "GHSTRE\\RCLA", "GHSTRE\\RCLA\\KOOP", "QVPA", "QVPA\\BMZP", "WGHST", "WGHST\\FSAQ",
         "WGHST\\FSAQ\\XSGF", "WGHST\\FSAQ\\YYMA"},
        // 15
        {"REAMK", "KLTY", "KLTY\\AGML", "KLTY\\QDF", "ZETU", "WKLM", "WKLM\\VMBN", "WKLM\\SADT", "WHBQ", "WHBQ\\HKL"},
        // 16
        {"SFTNGH", "SFTNGH\\TTTVVV", "QWERTU", "QWERTU\\QWBNMW", "QWERTU\\QWBNMW\\JKLM", "ZOOP", "ZOOP\\KMMP",
         "ZOOP\\PPQ", "QASU", "QASU\\VMBN", "QASU\\VMBN\\JPPQ", "HQQR", "HQQR\\XZA"},
        // 17
        {"-TUMA", "WQPP", "WQPP\\GRTE", "WQPP\\QMCH", "ZOOP", "ZOOP\\KMMP", "BQAS", "BQAS\\VMBN", "BQAS\\VMBN\\JPPQ",
         "EUPA", "EUPA\\XSFT"},
        // 18
        {"SFTN", "VBRP", "VBRP\\GRTE", "ERAQ", "ERAQ\\KMMP", "SERTU", "SERTU\\FOSA", "SERTU\\FOSA\\TWQZ"},
        // 19
        {"WQMW", "WQMW\\REEP", "WQMW\\FFVQ", "SRTU", "SRTU\\HTFS", "ERAQ", "ERAQ\\KMMP", "ERAQ\\XSDF", "SERTU",
         "SERTU\\FOSA", "SERTU\\FOSA\\TWQZ"},
        // 20
        {"WQMW", "WQMW\\REEP", "WQMW\\REEP\\ARSF", "SRTU", "SRTU\\HTFS", "WERTU", "WERTU\\KMMP", "WERTU\\XSDF", "FTNGH",
         "FTNGH\\VTUS"},
    };
    return table.value(n - 1);
}

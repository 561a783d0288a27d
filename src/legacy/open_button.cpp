#include "legacy/open_button.h"
#include "common/exam_constants.h"
#include "common/proof.h"
#include "common/set_keys.h"
#include "legacy/data/legacy_bank.h"
#include "platform/automation.h"
#include "platform/slide_layouts.h"
#include "shared/candidate_folder.h"
#include <memory>
#include <vector>

namespace legacy {

using platform::AutomationFailure;
using platform::AutoValue;
namespace slides = platform::slides;

QString slotText(const QStringList& texts)
{
    QStringList filled = texts.mid(0, kWordSlots);
    while (filled.size() < kWordSlots)
        filled << QString();
    return filled.join(QLatin1Char('\n'));
}

namespace {

class Press {
public:
    Press(const platform::Services& services, int question, const std::function<QString()>& setKey,
          StartingDocuments& documents)
        : s_(services), q_(question), setKey_(setKey), documents_(documents)
    {
    }

    void run()
    {
        windowsStep();
        QStringList filled = wordTextStep();
        wordStep(filled);
        excelStep();
        powerPointStep();
        internetStep();
    }

    // The documents begun are handed over, in the order they were made.
    QStringList finish()
    {
        QStringList problems;
        for (const auto& object : made_)
            if (const QString p = object->finish(); !p.isEmpty())
                problems << p;
        made_.clear();
        return problems;
    }

private:
    // The first of sets first..last whose key the box holds; 0 for none.
    int matchSet(int first, int last) { return legacy::matchSet(setKey_, first, last); }

    const StartingSet* startingSet(int n)
    {
        QString error;
        const StartingSet* set = documents_.set(sets::key(n), &error);
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
        return set;
    }

    template <class T>
    T& keep(std::unique_ptr<T> object)
    {
        T& ref = *object;
        made_.push_back(std::move(object));
        return ref;
    }

    void windowsStep()
    {
        if (q_ >= 16)
            return;
        // The file manager opens on the candidate folder the button names,
        // made first when missing; the mock exam's candidate folder becomes
        // the current directory when it is there.
        platform::FileSystem& fs = *s_.fileSystem;
        const QString folder = exam::legacyCandidateFolder();
        if (!fs.usable())
            throw AutomationFailure{fs.unusableReason()};
        QList<folders::FolderTrouble> trouble;
        if (!folders::setUpCandidateFolder(fs, folder, trouble))
            throw AutomationFailure{folders::folderTroubleText(trouble)};
        s_.programs->start(QStringLiteral("c:\\windows\\explorer.exe"), {folder}, platform::Show::Minimized);
        const QString current = exam::candidateFolder();
        if (fs.folderExists(current) && !fs.setCurrentDirectory(current))
            throw AutomationFailure{fs.lastError()};
    }

    QStringList wordTextStep()
    {
        const int n = matchSet(1, kStartingSets);
        if (n == 0 || q_ < 16 || q_ > 19)
            return {};
        const StartingSet* set = startingSet(n);
        const WordEntry* entry = set ? set->wordFor(q_) : nullptr;
        return entry ? entry->texts : QStringList();
    }

    void wordStep(const QStringList& filled)
    {
        if (q_ <= 15 || q_ >= 20)
            return;
        platform::WordBasic& word = keep(s_.automation->createWordBasic());
        word.appShow();
        word.fileNew();
        word.insert(slotText(filled));
    }

    static AutoValue passed(const CellValue& v)
    {
        switch (v.kind) {
        case CellValue::Kind::Text: return AutoValue::text(v.text);
        case CellValue::Kind::Int16: return AutoValue::int16(qint16(v.integer));
        case CellValue::Kind::Int32: return AutoValue::int32(v.integer);
        case CellValue::Kind::Double: return AutoValue::real(v.real);
        }
        return AutoValue::text(v.text);
    }

    void excelStep()
    {
        const int n = matchSet(1, kStartingSets);
        const StartingSet* set = n ? startingSet(n) : nullptr;
        const WorkbookBlock* block = set ? set->workbookFor(q_) : nullptr;
        if (!block) {
            // Every Excel question of the sets that have documents has its
            // table; any other set's press would otherwise do nothing at all.
            if (q_ >= kFirstExcelQuestion && q_ <= kLastExcelQuestion)
                throw AutomationFailure{noWorkbookText(setKey_(), q_)};
            return;
        }
        platform::Spreadsheet& excel = keep(s_.automation->createSpreadsheet());
        excel.addWorkbook();
        excel.worksheet(QStringLiteral("sheet1"));
        for (const StartingCell& cell : block->cells)
            excel.putValue(cell.address, passed(cell.value));
        excel.setVisible(true);
    }

    void powerPointStep()
    {
        if (q_ <= 24 || q_ >= 28)
            return;
        platform::PresentationProgram& show = keep(s_.automation->createPresentationProgram());
        show.setVisible(platform::msoTrue);
        show.addPresentation(platform::msoTrue);
        const int n = matchSet(4, 14);
        if (n == 0)
            return;
        const StartingSet* set = startingSet(n);
        const PresentationBlock* block = set ? set->presentationFor(q_) : nullptr;
        if (!block)
            return;
        // Slides of a text-only block each go in at position 1, the last
        // first; a block with a chart or organisation chart goes in order.
        const int count = int(block->slides.size());
        if (block->insertsInOrder())
            for (int i = 0; i < count; ++i)
                buildSlide(show, block->slides[i], i + 1);
        else
            for (int i = count - 1; i >= 0; --i)
                buildSlide(show, block->slides[i], 1);
    }

    static void buildSlide(platform::PresentationProgram& show, const StartingSlide& slide, int index)
    {
        const int s = show.addSlide(index, slide.layout);
        show.setText(s, 1, slide.title);
        if (slide.layout == slides::kLayoutText || slide.layout == slides::kLayoutTextAndChart)
            show.setText(s, 2, slide.bodyText());
        if (slide.layout == slides::kLayoutTextAndChart) {
            // The chart takes exactly the place of the placeholder it replaces.
            const QRectF r = show.measureAndDelete(s, 3);
            show.addOleObject(s, float(r.left()), float(r.top()), float(r.width()), float(r.height()),
                              QStringLiteral("MSGraph.Chart"), QString(), platform::msoFalse, QString(), 0, QString(),
                              platform::msoFalse);
        } else if (slide.layout == slides::kLayoutOrgchart) {
            show.deleteShape(s, 2);
        }
    }

    void internetStep()
    {
        if (q_ == 28) {
            platform::Browser& browser = keep(s_.automation->createBrowser());
            browser.setVisible(true);
        } else if (q_ == 29) {
            s_.programs->start(QStringLiteral("c:\\program files\\outlook express\\msimn.exe"), {},
                               platform::Show::Minimized);
        }
    }

    const platform::Services& s_;
    const int q_;
    const std::function<QString()>& setKey_;
    StartingDocuments& documents_;
    std::vector<std::unique_ptr<platform::AutomationObject>> made_;
};

} // namespace

QString noWorkbookText(const QString& setKey, int question)
{
    const QString which = setKey.trimmed().isEmpty() ? QStringLiteral("没有选定套题，") : setKey + QStringLiteral("的");
    return QStringLiteral("%1第%2题没有起始工作簿：只有第1套至第%3套备有起始文档。请另选一套题，或自行新建工作簿。")
        .arg(which)
        .arg(question)
        .arg(kStartingSets);
}

void pressOpenButton(const platform::Services& services, int currentQuestion, const std::function<QString()>& setKey,
                     StartingDocuments& documents)
{
    TRAINER_PROOF_POINT();
    Press press(services, currentQuestion, setKey, documents);
    QStringList lines;
    try {
        press.run();
    } catch (const AutomationFailure& failure) {
        lines << QStringLiteral("准备本题的素材时出错：%1").arg(failure.what);
    }
    lines << press.finish();
    if (!lines.isEmpty())
        services.messageBox->show(
            {lines.join(QStringLiteral("\r\n")), exam::programTitle(), platform::Buttons::Ok, platform::Icon::Warning});
}

} // namespace legacy

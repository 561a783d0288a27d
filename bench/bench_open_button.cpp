// Measures, in one run, the older paper's open button with the desktop
// automation writing real document files under a temporary root (opening
// them is recorded, not run):
//  - a Word press (set 3, question 17), which makes its document and writes
//    it into the documents' folder, clearing the press before's, against the
//    same result made plainly: the earlier document removed and the same
//    document's parts (read from a press made before the timing) packed into
//    the same file with libzip, as any program writing that document packs
//    it, and made read-only. The press is file writing, not drawing, so its
//    floor is no window;
//  - a PowerPoint press on set 13 question 25 (four slides), which builds its
//    presentation and writes it, against the same result made plainly, as
//    the Word press's.
// Both measured by bench::Figures.
//
//   bench_open_button [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "legacy/open_button.h"
#include "platform/automation_fake.h"
#include "platform/desktop_automation.h"
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace {

int presses = 0;

bench::Times press(int question, const QString& key)
{
    ++presses;
    return bench::timed([&] { legacy::pressOpenButton(platform::services(), question, [&key] { return key; }); });
}

// The slides a press adds, counted on the recording stand-in.
int slidesBuilt(int question, const QString& key)
{
    platform::Services real = platform::services();
    platform::RecordingAutomation recording;
    platform::Services s = real;
    s.automation = &recording;
    platform::install(s);
    legacy::pressOpenButton(platform::services(), question, [&key] { return key; });
    platform::install(real);
    return int(recording.lines().filter(QStringLiteral("get Slides")).size());
}

// The documents' folder emptied, as a press clears the press before's.
void clearFolder(const QDir& folder)
{
    for (const QString& earlier : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(folder.filePath(earlier));
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
        f.remove();
    }
}

void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
}

// The parts of an office document, by name, in the order it holds them.
using Parts = std::vector<std::pair<std::string, QByteArray>>;

Parts readParts(const QString& path)
{
    Parts parts;
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file)
            return {};
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        const bool whole = zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        if (!whole)
            return {};
        parts.emplace_back(stat.name, data);
    }
    zip_discard(archive);
    return parts;
}

// A press's document written plainly: the folder's earlier files removed,
// the same parts packed into the same file with libzip and the file made
// read-only.
bench::Times plainPackedWrite(const QString& path, const Parts& parts)
{
    return bench::timed([&] {
        clearFolder(QFileInfo(path).dir());
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
        bool written = archive != nullptr;
        for (const auto& [name, data] : parts) {
            zip_source_t* source =
                written ? zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0) : nullptr;
            written = source && zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
            if (!written && source)
                zip_source_free(source);
        }
        if (!written || zip_close(archive) < 0) {
            if (archive)
                zip_discard(archive);
            std::fprintf(stderr, "the plain write of %s failed\n", qPrintable(path));
            std::exit(1);
        }
        makeReadOnly(path);
    });
}

// The one document of the given ending a press left in the folder.
QString documentPath(const QString& folder, const QString& pattern)
{
    const QStringList docs = QDir(folder).entryList({pattern}, QDir::Files);
    return docs.size() == 1 ? folder + QLatin1Char('/') + docs.first() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    int opened = 0;
    platform::DesktopAutomation automation(run.desktop.root.path() + QStringLiteral("/starting-documents"),
                                           [&opened](const QStringList&) {
                                               ++opened;
                                               return platform::Started::Yes;
                                           });
    platform::FakePrograms programs;
    platform::Services s = platform::services();
    s.automation = &automation;
    s.programs = &programs;
    platform::install(s);

    const QString wordKey = QStringLiteral("第3套"), makerKey = QStringLiteral("第13套");
    if (slidesBuilt(25, makerKey) != 4) {
        std::fprintf(stderr, "set 13 question 25 does not build its four slides (starting documents missing?)\n");
        return 1;
    }

    // Cold presses apart: the first reads the content files.
    press(17, wordKey);
    const QString wordPath = documentPath(automation.folder(), QStringLiteral("*.docx"));
    const Parts wordParts = readParts(wordPath);
    if (wordParts.empty()) {
        std::fprintf(stderr, "the Word press wrote no document\n");
        return 1;
    }
    press(25, makerKey);
    const QString slidesPath = documentPath(automation.folder(), QStringLiteral("*.pptx"));
    const Parts slides = readParts(slidesPath);
    if (slides.empty()) {
        std::fprintf(stderr, "the slides' press wrote no presentation\n");
        return 1;
    }
    figures.measure(
        "Word press, document written, against the same document packed plainly", bench::Kind::Click,
        [&] { return press(17, wordKey); }, [&] { return plainPackedWrite(wordPath, wordParts); });
    figures.measure(
        "set 13 question 25, a press writing four slides, against the same presentation written plainly",
        bench::Kind::Click, [&] { return press(25, makerKey); }, [&] { return plainPackedWrite(slidesPath, slides); });

    // Each press clears the documents of the press before it: what is left is
    // the last press's presentation, and every press opened its own document.
    QStringList files;
    for (QDirIterator it(automation.folder(), QDir::Files); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    const bool lastLeft = files.size() == 1 && files.first().endsWith(QLatin1String(".pptx"));
    if (!run.desktop.messageBox.shown.isEmpty() || !lastLeft || opened != presses) {
        std::fprintf(stderr, "the presses did not run cleanly (%lld messages, files left: %s, %d opened, %d presses)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()),
                     qPrintable(files.join(QStringLiteral(", "))), opened, presses);
        return 1;
    }
    platform::install(platform::Services{});
    return figures.done();
}

#pragma once
#include "common/clock.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "platform/automation_fake.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include <QAbstractButton>
#include <QTemporaryDir>
#include <memory>

// One test's world: recording fakes for every desktop service, a file system
// under a fresh temporary root, a manual clock, scripted random numbers, an
// empty store and no windows.
// Everything is put back when it goes out of scope.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    platform::FakeMessageBox messageBox;
    platform::FakeShell shell;
    platform::FakeExplorer explorer;
    platform::FakePrograms programs;
    platform::RecordingAutomation automation;
    QTemporaryDir tempRoot;
    std::unique_ptr<platform::FileSystem> fileSystem;
    ManualClock clock;
    platform::ScriptedRandom random;
    int quitRequests = 0;

    // Texts of the message boxes shown so far.
    QStringList messages() const;
};

// Clicks a button as a user would (press and release through its own logic).
void click(QAbstractButton* button);
// Delivers pending deferred deletions and posted events.
void settle();

class Form;
class TextBox;
// Right mouse button in a read-only box: the window's own one-item menu with
// the given item, no edit menu; typing and the item change nothing. An
// editable box is guarded the same way and takes typing as usual.
void verifyGuardedBox(Form& window, TextBox* box, const QString& item, bool editable = false);

// The mapped local path of a Windows path under the test's root.
QString localPath(TestEnv& env, const QString& windowsPath);
// Makes a folder (and its parents), or a small file of the candidate's work,
// at a Windows path under the test's root.
void makeFolder(TestEnv& env, const QString& windowsPath);
void makeFile(TestEnv& env, const QString& windowsPath);
// Makes a folder and the missing ones above it through the file system
// itself, one createFolder at a time from the nearest folder that exists: each
// level is made as the program makes a folder, never through a link that
// leads out of the root. False, with the file system's lastError and
// lastFault, at the first level that could not be made.
bool makeWindowsPath(platform::FileSystem& fs, const QString& windowsPath);
// Makes a one-byte file at a local path.
void touchFile(const QString& path);
// Folders and files below a Windows folder, as sorted relative Windows paths
// (files marked with a leading '*').
QStringList folderTree(TestEnv& env, const QString& windowsFolder);

// The object with that name inside a window, or nullptr.
template <class T>
T* child(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

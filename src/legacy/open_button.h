#pragma once
#include "legacy/data/starting_documents.h"
#include "platform/services.h"
#include <QString>
#include <functional>

namespace legacy {

// The open button of the older operation paper's window: gives the candidate
// the material of the current question. Every press runs the same steps in
// order, each testing the question itself: the file manager on the
// candidate folder (questions below 16), a new word-processing document with
// the set's starting text (16 to 19), a new workbook with the set's starting
// table (20 to 24 of sets 1 to 15), a new presentation with the set's
// starting slides (25 to 27), a browser window (28) and the mail program
// (29); an Excel question of a set without documents says so. setKey reads
// the set chooser's box; it is read again before every comparison with a set
// key. Nothing is kept between presses: every press that reaches an
// application makes a new document.
//
// A failing start, folder change, creation or call ends the press there;
// what earlier steps did stays, the documents begun are still handed over,
// and one message says what failed (and names any file that was written but
// could not be opened).
void pressOpenButton(const platform::Services& services, int currentQuestion, const std::function<QString()>& setKey,
                     StartingDocuments& documents = compiledStartingDocuments());

// What the open button says for an Excel question (20 to 24) of a set
// without starting documents, or with no set chosen.
QString noWorkbookText(const QString& setKey, int question);

// The texts of the ten line slots joined as the word processor receives
// them: nine line feeds, no carriage return.
QString slotText(const QStringList& texts);

} // namespace legacy

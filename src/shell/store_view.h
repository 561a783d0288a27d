#pragma once
#include <QWidget>

class QTableWidget;
class QLabel;

// A read-only look at the question store: rows 0 to 70 of the twelve columns,
// the chosen letters and the scalars. The bank windows have no controls of
// their own, so this is how one sees what their load wrote.
class StoreView : public QWidget {
    Q_OBJECT
public:
    explicit StoreView(QWidget* parent = nullptr);
    // Reads the store again.
    void refresh();

    QTableWidget* table() const { return table_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTableWidget* table_;
    QLabel* scalars_;
};

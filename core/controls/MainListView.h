#pragma once
#include "MainList.h"

#include <QListView>

#include <functional>

class TMainListDelegate;

// A list box of the program: a view over its own TMainListModel, painted by
// TMainListDelegate. ClickItem tells the row chosen: clicked, or current
// when Enter or Return is pressed.
class TMainListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    explicit TMainListView(QWidget *parent = nullptr);

    TMainListModel &Items() { return *m_model; }
    const TMainListModel &Items() const { return *m_model; }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // An empty list shows one quiet line instead of nothing: the text that
    // says what was listed and found empty. The list asks for it when it
    // paints; without a source it shows nothing.
    std::function<QString()> EmptyText;
    // The line shown now: empty while the list has rows.
    QString QuietLine() const;

signals:
    void ClickItem(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TMainListModel *m_model;
    TMainListDelegate *m_delegate;
    int m_tag = 0;
};

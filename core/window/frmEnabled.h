#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class TfmEnabled;
}
class QLabel;
struct TLanguageLists;

// The backdrop of edit mode: a translucent black cover over the list column
// with a lock panel in its centre that names the mode (message 12, "Edit";
// the lists have no text for "locked"). A click anywhere on it is
// BackRectangleClick; the main window decides what it does.
class TfmEnabled : public QWidget
{
    Q_OBJECT
public:
    TfmEnabled(QWidget *parent, const TLanguageLists &lists);
    ~TfmEnabled() override;

    // Shown by the settings' language page.
    QLabel *lblReset() const;
    QWidget *pnlBackRectangle() const;

signals:
    void BackRectangleClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Keeps the centre panel in the middle and the cover over everything.
    void FrameResize();

    std::unique_ptr<Ui::TfmEnabled> ui;
};

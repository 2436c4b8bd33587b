#pragma once
#include <QLabel>
#include <QString>

// One thumbnail place of the footer and of the pictures frame: it shows a
// thumbnail file (or the add-picture image), keeps the picture id it shows
// in Hint ("0" when it shows none or the add-picture image) and tells a
// click.
class TPictureSlot : public QLabel
{
    Q_OBJECT
public:
    static constexpr QLatin1StringView NoPicture{"0"};

    explicit TPictureSlot(QWidget *parent = nullptr);

    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint) { m_hint = hint; }
    // Shows the thumbnail file, scaled to the slot; false (slot cleared)
    // when the file is no picture.
    bool LoadThumbnail(const QString &path);
    // Empty, hidden, Hint "0".
    void Reset();

signals:
    void Clicked(TPictureSlot *slot);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_hint = QString(NoPicture);
};

#pragma once
#include <QImage>
#include <QWidget>

// One picture shown large: scaled to fit the view, its aspect ratio kept,
// centred; nothing while it holds no picture.
class TPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit TPictureView(QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    // False (view cleared) when the file is no picture.
    bool LoadFile(const QString &path);
    void Clear() { SetPicture({}); }
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

#pragma once
#include <QVariantAnimation>
#include <QWidget>

// The start animation: the logo drawing itself over the start fill, once
// (not looped). AnimationFinished follows its end.
class TStartLogo : public QWidget
{
    Q_OBJECT
public:
    explicit TStartLogo(QWidget *parent = nullptr);

    static constexpr int DurationMs = 1200;

    void Start();
    bool Running() const { return m_animation.state() == QAbstractAnimation::Running; }
    qreal Progress() const { return m_progress; }

signals:
    void AnimationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation m_animation;
    qreal m_progress = 0;
};

#pragma once

#include <QComboBox>

// A list box of fixed width whose closed box shows the chosen item whole: an
// item too wide for the box is drawn in a smaller font, down to a legible
// limit. (The open list already widens to its widest item.)
class FittingComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit FittingComboBox(QWidget* parent = nullptr);

    // The font the closed box draws the chosen item in.
    QFont labelFont() const;
    // The font the closed box would draw the given item in.
    QFont labelFont(const QString& text) const;
    // Where the closed box draws the chosen item.
    QRect labelRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Controls of the table that Qt has no direct equivalent for: the picture control, the up-down
// arrows attached to an edit box, and the game's message box.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

class TCardPictures;

// A picture on the table: a card picture of ImageList1 drawn at the control's size, or a picture
// of its own, stretched over the control or drawn at its natural size (times the table's scale).
class TImage : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Natural, Stretch };

    TImage(QWidget* parent, const TCardPictures* cards);

    // Card picture 0..36. Only a picture that shows something takes clicks.
    void ShowCard(int picture);
    // A copy of `picture`.
    void SetPicture(const QImage& picture, Fit fit = Fit::Natural);
    void Clear();

    // The card picture shown, -1 when none.
    int Card() const { return card_; }
    // The picture of its own shown (null when none or a card is shown).
    const QImage& Picture() const { return picture_; }

    // Whether the picture covers every pixel of the control: a stretched picture without
    // transparency.
    bool Covers() const;

    // A transparent control leaves out the pixels of its picture's bottom-left colour.
    void SetTransparent(bool transparent);
    // The table's scale: a natural-size picture is drawn at its size times the scale.
    void SetScale(qreal scale);

signals:
    void Pressed();
    void Clicked();
    // The picture shown changed (a card, a picture of its own, or nothing).
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ClicksFollowPicture();

    const TCardPictures* cards_;
    int card_ = -1;
    QImage picture_;
    Fit fit_ = Fit::Natural;
    bool transparent_ = false;
    qreal scale_ = 1.0;
};

// Up and down arrows attached to an edit box holding a number: each press moves the number by
// Increment between Min and Max, wrapping around at the ends, and writes it into the box. An arrow
// held down repeats; the mouse wheel over the arrows or the box, and the Up/Down keys in the box,
// press the arrows too.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(QWidget* parent, QLineEdit* associate, int min, int max, int increment, int position);

    // One press of the up (true) or down arrow.
    void Step(bool up);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Steps once per notch the wheel has turned.
    void StepByWheel(QWheelEvent* event);

    QLineEdit* associate_;
    int min_;
    int max_;
    int increment_;
    int position_;
    QTimer repeat_; // an arrow held down
    bool repeatUp_ = true;
    int wheelAngle_ = 0; // the part of a notch turned so far (fine-grained wheels)
};

// The game's message box: no icon (or the question mark), the given title, "Oui" and possibly
// "Non", its top-left corner at a given place of the screen (kept on the screen), or centred.
// Closing it without a button gives neither answer.
class TBox : public QMessageBox {
    Q_OBJECT
public:
    static constexpr int Closed = 2; // the answer of a box closed without "Oui" or "Non"

    TBox(QWidget* parent, const QString& title, const QString& text, bool question);
    // Place the top-left corner at `corner` (screen coordinates); by default the box is centred.
    void SetCorner(QPoint corner);
    // Keeps the whole box inside `area` (screen coordinates) as far as it fits: a box standing on
    // the table stays on it, whatever rows it holds.
    void KeepInside(QRect area);
    void SetQuestionIcon();
    // Adds `row` under the buttons, across the box (the bidding question's "Conseil").
    void AddRow(QWidget* row);
    // 6 for "Oui", 7 for "Non", Closed otherwise.
    int Answer() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractButton* yes_;
    QAbstractButton* no_ = nullptr;
    bool placed_ = false;
    QPoint corner_;
    QRect area_; // null: the screen alone bounds the box
};

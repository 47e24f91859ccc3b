// The notice shown while one console closes and the other opens.
#pragma once

#include <QLabel>
#include <QWidget>

class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);
    void Show();
    void Unload();

    QLabel* Image1;
    QLabel* Image2;
    QLabel* Label1;

private:
    void Form_Load();
    void Form_Unload();
    bool loaded_ = false;
};

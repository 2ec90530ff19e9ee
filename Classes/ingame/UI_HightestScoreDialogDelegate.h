#pragma once

// What the opener of the highest-score dialog hears: it closed.
class UI_HightestScoreDialogDelegate {
public:
    virtual void CloseCall() = 0;

protected:
    ~UI_HightestScoreDialogDelegate() = default;
};

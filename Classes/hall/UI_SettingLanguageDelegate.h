#pragma once

// What the opener of the language dialog hears: the dialog is gone.
class UI_SettingLanguageDelegate {
public:
    virtual void RemoveSettingLanguageCall() {}

protected:
    ~UI_SettingLanguageDelegate() = default;
};

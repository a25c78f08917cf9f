#pragma once
// The check module's data source: what the section data dialogs are offered.

#include "dezudi/DezudiHost.h"

// Places from wells (one key holds ", ") and pipes; values of pipes and wells, ranges of
// pipes only; a type without keys is offered nothing.
class CSampleData : public dezudi::IDezudiInterface {
public:
    dezudi::IDezudiSource* CreateSource(const CDataKeys&) override { return nullptr; }
    dezudi::IDezudiData* GetData(const std::pair<CString, CString>&) override { return nullptr; }
    std::vector<CString> GetObjectTypes() override { return {L"Колодец", L"Пусто", L"Труба"}; }
    std::vector<CString> GetPositionKeys(const CString& type) override {
        if (type == L"Колодец") return {L"Станция", L"Ось, смещение"};
        if (type == L"Труба") return {L"Начало"};
        return {};
    }
    std::vector<CString> GetValueObjectTypes() override { return {L"Труба", L"Колодец"}; }
    std::vector<CString> GetValueKeys(const CString& type) override {
        if (type == L"Труба") return {L"Диаметр", L"Материал"};
        return {L"Отметка"};
    }
    std::vector<CString> GetRangeKeys(const CString& type) override {
        if (type == L"Труба") return {L"Длина", L"Уклон"};
        return {};
    }
};

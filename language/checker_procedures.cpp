// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The checker's second level: LEARN NAME P1 P2 [ ... ] defines a procedure, NAME 20 30 calls it.
// The text is scanned as on the first level; commands and calls go into the body they stand in,
// and at the end every call of the main program is replaced by its procedure's commands with the
// arguments put in, so that the list holds the first level's codes only.

#include "checker.h"

#include "word_table.h"

#include <algorithm>
#include <functional>

namespace velt {

void Checker::startProcedures(const QString &text)
{
    proceduresOn_ = level_ >= LanguageLevel::ProceduresAndPen;
    headers_.clear();
    bodies_.clear();
    main_.clear();
    sizes_.clear();
    current_ = -1;
    header_ = Header::None;
    bodyOpened_ = false;
    call_.reset();
    circle_.clear();
    list.calls.clear();
    if (proceduresOn_)
        headers_ = ProcedureHeaders(ProgramTokens(text));
}

std::vector<Checker::BodyItem> &Checker::items()
{
    return current_ >= 0 ? bodies_[current_].items : main_;
}

int Checker::bodyNamed(const QString &key) const
{
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].key == key)
            return int(i);
    }
    return -1;
}

bool Checker::isParameterName(const QString &key) const
{
    return std::any_of(headers_.begin(), headers_.end(), [&](const ProcedureHeader &header) {
        return std::any_of(header.parameters.begin(), header.parameters.end(),
                           [&](const QString &parameter) { return NameKey(parameter) == key; });
    });
}

void Checker::endProcedureToken()
{
    const QString token = TokenText;
    if (const std::optional<qint32> value = TextToInt(token);
        value && (*value < SmallestNumber || *value > LargestNumber)) {
        ReportError(CheckErrorNumber::NumberOutOfRange);
        return;
    }
    if (header_ != Header::None) {
        // The "[" that ends the header may stand inside its last word (LEARN SQUARE[).
        if (!bodyOpened_ || bodyOpenedAt_ > TokenStart) {
            headerWord(token);
            if (!checkFailed && bodyOpened_)
                openBody();
            return;
        }
        openBody();
        if (checkFailed)
            return;
    }
    bodyWord(token);
}

void Checker::headerWord(const QString &token)
{
    const QString key = NameKey(token);
    const bool taken = !IsNameWord(token) || FindWord(token, HighestLevel) != 0;
    if (header_ == Header::Name) {
        if (taken || isParameterName(key)) {
            ReportError(CheckErrorNumber::NameNotAllowed);
            return;
        }
        if (bodyNamed(key) >= 0) {
            ReportError(CheckErrorNumber::DefinedTwice);
            return;
        }
        bodies_.push_back({token, key, {}, {}});
        current_ = int(bodies_.size()) - 1;
        header_ = Header::Parameters;
        return;
    }
    ProcedureBody &body = bodies_[current_];
    if (taken || procedureNamed(token) || key == body.key || body.parameters.contains(key)) {
        ReportError(CheckErrorNumber::NameNotAllowed);
        return;
    }
    if (body.parameters.size() == MaxParameters) {
        ReportError(CheckErrorNumber::TooManyParameters);
        return;
    }
    body.parameters << key;
}

void Checker::openBody()
{
    if (header_ == Header::Name) {
        reportAt(CheckErrorNumber::LearnWithoutBody, learnStart_, learnLength_);
        return;
    }
    header_ = Header::None;
}

void Checker::bodyWord(const QString &token)
{
    if (call_) {
        if (const std::optional<ProcedureArgument> argument = argumentOf(token)) {
            call_->arguments.push_back(*argument);
            call_->site.text += u' ' + token;
            call_->site.endLine = tokenLine;
            call_->site.endColumn = tokenColumn + tokenEnd - TokenStart;
            return;
        }
        if (checkFailed)
            return;
        finishCall();
        if (checkFailed)
            return;
    }
    if (ExpectArgument)
        argumentWord(token);
    else
        commandWord(token);
}

// What may stand where a number may: a number, a parameter word, a parameter of the procedure
// being read. A parameter of another procedure is an error.
std::optional<Checker::ProcedureArgument> Checker::argumentOf(const QString &token)
{
    if (TextToInt(token))
        return ProcedureArgument{token};
    const int index = FindWord(token, level_);
    if (IsParameterWord(index))
        return ProcedureArgument{QString::fromUtf16(WordAt(index).translation)};
    const QString key = NameKey(token);
    if (current_ >= 0) {
        if (const qsizetype parameter = bodies_[current_].parameters.indexOf(key); parameter >= 0)
            return ProcedureArgument{QString(), int(parameter)};
    }
    if (index == 0 && isParameterName(key))
        ReportError(CheckErrorNumber::ParameterOutside);
    return std::nullopt;
}

void Checker::argumentWord(const QString &token)
{
    if (const std::optional<ProcedureArgument> argument = argumentOf(token)) {
        ExpectArgument = false;
        BodyItem &item = items().back();
        markEnd(item.entry);
        item.entry.setArgument(argument->text);
        item.parameter = argument->parameter;
        return;
    }
    if (checkFailed)
        return;
    ReportError(IsCommandWord(FindWord(token, level_)) ? CheckErrorNumber::UnknownParameter
                                                       : CheckErrorNumber::CodeError);
}

Checker::BodyItem &Checker::newEntry(const QString &code)
{
    BodyItem item;
    item.entry.setCode(code);
    item.entry.line = tokenLine;
    item.entry.column = tokenColumn;
    markEnd(item.entry);
    commandStart = TokenStart;
    commandEnd = tokenEnd;
    items().push_back(std::move(item));
    return items().back();
}

void Checker::commandWord(const QString &token)
{
    if (TextToInt(token)) {
        // A number stands for a command as on the first level: an entry that nothing acts on.
        newEntry(token);
        ExpectArgument = true;
        return;
    }
    const int index = FindWord(token, level_);
    if (IsParameterWord(index)) {
        ReportError(CheckErrorNumber::UnknownCommand);
        return;
    }
    if (index != 0) {
        const WordTableEntry &word = WordAt(index);
        switch (word.group) {
        case WordGroup::Close:
            if (current_ >= 0 && closeBalance < bodyBalance_) {
                current_ = -1;  // the procedure's own "]"
                return;
            }
            newEntry(QStringLiteral("]")).entry.setArgument(QStringLiteral("0"));
            return;
        case WordGroup::Learn:
            if (current_ >= 0 || OpenCount - CloseCount > 0) {
                ReportError(CheckErrorNumber::LearnInside);
                return;
            }
            header_ = Header::Name;
            bodyOpened_ = false;
            learnStart_ = TokenStart - 1;
            learnLength_ = TextPos - TokenStart;
            return;
        case WordGroup::WholeCommand:
            newEntry(QString::fromUtf16(word.translation));
            return;
        case WordGroup::Command:
            newEntry(QString::fromUtf16(word.translation));
            ExpectArgument = true;
            return;
        case WordGroup::Mission:
        case WordGroup::Compass:
            return;
        }
    }
    const QString key = NameKey(token);
    if (current_ >= 0 && bodies_[current_].parameters.contains(key)) {
        ReportError(CheckErrorNumber::UnknownCommand);
        return;
    }
    if (procedureNamed(token)) {
        BodyItem call;
        call.callee = key;
        call.site = {tokenLine, tokenColumn, tokenLine, tokenColumn + tokenEnd - TokenStart, 0, token};
        call_ = std::move(call);
        return;
    }
    if (isParameterName(key)) {
        ReportError(CheckErrorNumber::ParameterOutside);
        return;
    }
    ReportError(IsNameWord(token) ? CheckErrorNumber::UnknownProcedure : CheckErrorNumber::CodeError);
}

void Checker::finishCall()
{
    BodyItem call = std::move(*call_);
    call_.reset();
    if (int(call.arguments.size()) != int(procedureNamed(call.callee)->parameters.size())) {
        reportOn(CheckErrorNumber::WrongArgumentCount, call.site);
        return;
    }
    items().push_back(std::move(call));
}

void Checker::finishProcedures()
{
    if (header_ != Header::None) {
        reportAt(CheckErrorNumber::LearnWithoutBody, learnStart_, learnLength_);
        return;
    }
    if (unresolvedCall() || callsCircle())
        return;
    sizes_.assign(bodies_.size(), -1);
    list.CommandCount = 0;
    if (!expand(main_, {}, 0, nullptr))
        return;
    // The nesting numbers as the first level gives them, counted over the list as it now stands.
    int depth = 0;
    listingLines.clear();
    for (int n = 1; n <= list.CommandCount; ++n) {
        CommandEntry &entry = list.entry(n);
        if (entry.Code == u"D")
            entry.setCode(QStringLiteral("D%1").arg(++depth));
        else if (entry.Code == u"]")
            entry.setCode(QStringLiteral("]%1").arg(depth--));
        listingLines.append(list.listingLine(n));
    }
}

// A call of a LEARN that was never read: the text ends in its name (the end of the text ends no
// word, but the headers are read to the last one).
bool Checker::unresolvedCall()
{
    std::vector<const std::vector<BodyItem> *> bodies{&main_};
    for (const ProcedureBody &body : bodies_)
        bodies.push_back(&body.items);
    for (const std::vector<BodyItem> *body : bodies) {
        for (const BodyItem &item : *body) {
            if (!item.callee.isEmpty() && bodyNamed(item.callee) < 0) {
                reportOn(CheckErrorNumber::UnknownProcedure, item.site);
                return true;
            }
        }
    }
    return false;
}

// The first call, in the order written, whose procedure leads back to the one it stands in.
bool Checker::callsCircle()
{
    std::vector<int> path;
    std::vector<bool> visiting(bodies_.size(), false);
    // The way from body to target through calls, as body names; empty when there is none.
    std::function<bool(int, int)> leadsTo = [&](int body, int target) {
        path.push_back(body);
        if (body == target && path.size() > 1)
            return true;
        if (!visiting[body]) {
            visiting[body] = true;
            for (const BodyItem &item : bodies_[body].items) {
                if (!item.callee.isEmpty() && leadsTo(bodyNamed(item.callee), target))
                    return true;
            }
        }
        path.pop_back();
        return false;
    };
    for (std::size_t caller = 0; caller < bodies_.size(); ++caller) {
        for (const BodyItem &item : bodies_[caller].items) {
            if (item.callee.isEmpty())
                continue;
            path.assign(1, int(caller));
            std::fill(visiting.begin(), visiting.end(), false);
            if (!leadsTo(bodyNamed(item.callee), int(caller)))
                continue;
            for (const int body : path)
                circle_ << bodies_[body].name;
            current_ = int(caller);
            reportOn(CheckErrorNumber::CallsItself, item.site);
            current_ = -1;
            return true;
        }
    }
    return false;
}

// How many entries a body gives with its calls put in, up to one past the list's limit.
qint64 Checker::expandedSize(int body)
{
    if (sizes_[body] >= 0)
        return sizes_[body];
    qint64 size = 0;
    for (const BodyItem &item : bodies_[body].items) {
        size += item.callee.isEmpty() ? 1 : expandedSize(bodyNamed(item.callee));
        if (size > MaxCommands) {
            size = MaxCommands + 1;
            break;
        }
    }
    sizes_[body] = size;
    return size;
}

// Puts the entries of items into the list with the arguments of the call that put them in; a call
// of a procedure that gives no entry leaves nothing. The entry past the limit is reported on the
// item of the main program that led to it.
bool Checker::expand(const std::vector<BodyItem> &items, const std::vector<QString> &arguments, int caller,
                     const BodyItem *outermost)
{
    for (const BodyItem &item : items) {
        const BodyItem &top = outermost ? *outermost : item;
        if (!item.callee.isEmpty()) {
            const int body = bodyNamed(item.callee);
            if (expandedSize(body) == 0)
                continue;
            std::vector<QString> values;
            for (const ProcedureArgument &argument : item.arguments)
                values.push_back(argument.parameter >= 0 ? arguments[argument.parameter] : argument.text);
            CallSite site = item.site;
            site.caller = caller;
            list.calls.push_back(site);
            if (!expand(bodies_[body].items, values, int(list.calls.size()), &top))
                return false;
            continue;
        }
        if (list.CommandCount == MaxCommands) {
            const CommandSpan span =
                top.callee.isEmpty()
                    ? spanOf(top.entry.line, top.entry.column, top.entry.endLine, top.entry.endColumn)
                    : spanOf(top.site.line, top.site.column, top.site.endLine, top.site.endColumn);
            reportAt(CheckErrorNumber::TooManyCommands, span.start, span.length, outermost != nullptr);
            return false;
        }
        CommandEntry &entry = list.entry(++list.CommandCount);
        entry = item.entry;
        if (item.parameter >= 0)
            entry.setArgument(arguments[item.parameter]);
        entry.call = caller;
    }
    return true;
}

}  // namespace velt

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The checker's second level and those above it: LEARN NAME P1 P2 [ ... ] defines a procedure,
// NAME 20 30 calls it. The text is scanned as on the first level; commands and calls go into the
// body they stand in, and at the end every call of the main program is replaced by its procedure's
// commands with the arguments put in, so that the list holds entries of the levels' codes only.
// The third level's FORWARD n UNTIL TOUCH is one entry (FT), in a procedure as anywhere.

#include "checker.h"

#include "word_table.h"

#include <algorithm>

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
    forwardArgumentLast_ = false;
    touchExpected_ = false;
    list.calls.clear();
    headerIndex_.clear();
    parameterNames_.clear();
    bodyIndex_.clear();
    if (!proceduresOn_)
        return;
    headers_ = ProcedureHeaders(ProgramTokens(text));
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        if (const QString key = NameKey(headers_[i].name); !headerIndex_.contains(key))
            headerIndex_.insert(key, int(i));
        for (const QString &parameter : headers_[i].parameters)
            parameterNames_.insert(NameKey(parameter));
    }
}

std::vector<Checker::BodyItem> &Checker::items()
{
    return current_ >= 0 ? bodies_[current_].items : main_;
}

int Checker::bodyNamed(const QString &key) const
{
    return bodyIndex_.value(key, -1);
}

bool Checker::isParameterName(const QString &key) const
{
    return parameterNames_.contains(key);
}

void Checker::endProcedureToken()
{
    const QString token = TokenText;
    if (const std::optional<qint32> value = TextToInt(token); value && !FitsBrickVariable(*value)) {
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
        bodyIndex_.insert(key, current_);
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
    const bool afterForwardArgument = forwardArgumentLast_;
    forwardArgumentLast_ = false;
    if (touchExpected_) {
        const int index = FindWord(token, level_);
        if (index == 0 || WordAt(index).group != WordGroup::Sensor) {
            ReportError(CheckErrorNumber::UntilWithoutTouch);
            return;
        }
        touchWord();
        return;
    }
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
        commandWord(token, afterForwardArgument);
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
        argumentStart = TokenStart;
        argumentEnd = tokenEnd;
        commandEnd = tokenEnd;  // the command read is its word and its argument
        forwardArgumentLast_ = item.entry.Code == u"F";
        return;
    }
    if (checkFailed)
        return;
    const int index = FindWord(token, level_);
    if (index != 0 && WordAt(index).group == WordGroup::Until) {
        untilWord(QString::fromUtf16(WordAt(index).translation), false);
        return;
    }
    if (index != 0 && WordAt(index).group == WordGroup::Sensor) {
        ReportError(CheckErrorNumber::TouchWithoutUntil);
        return;
    }
    ReportError(IsCommandWord(index) ? CheckErrorNumber::UnknownParameter : CheckErrorNumber::CodeError);
}

// UNTIL turns the FORWARD before it into a drive until touch (code FT): straight after the word
// (its limit then is the default) or after its number, which must be a limit the drive can have.
// A parameter's value is known only where a call puts it in (expand).
void Checker::untilWord(const QString &code, bool afterForwardArgument)
{
    BodyItem *item = items().empty() ? nullptr : &items().back();
    const bool afterForward = ExpectArgument && item && item->entry.Code == u"F";
    if (!afterForward && !afterForwardArgument) {
        ReportError(CheckErrorNumber::UntilWithoutForward);
        return;
    }
    if (afterForward) {
        ExpectArgument = false;
        item->entry.setArgument(QString::number(DefaultTouchDrive));
    } else if (item->parameter < 0 && !IsTouchLimit(TextToInt(item->entry.Argument))) {
        reportAt(CheckErrorNumber::TouchDriveOutOfRange, argumentStart - 1, argumentEnd - argumentStart + 1);
        return;
    }
    item->entry.setCode(code);
    markEnd(item->entry);
    touchExpected_ = true;
    untilStart_ = TokenStart;
    untilEnd_ = tokenEnd;
}

// The entry spans FORWARD through TOUCH.
void Checker::touchWord()
{
    touchExpected_ = false;
    markEnd(items().back().entry);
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

void Checker::commandWord(const QString &token, bool afterForwardArgument)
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
        case WordGroup::Until:
            untilWord(QString::fromUtf16(word.translation), afterForwardArgument);
            return;
        case WordGroup::Sensor:
            ReportError(CheckErrorNumber::TouchWithoutUntil);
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
        // The last command read, for an UNTIL after the call's arguments.
        commandStart = TokenStart;
        commandEnd = tokenEnd;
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
    if (unresolvedCall())
        return;
    const std::vector<int> order = calleesFirst();
    if (callsCircle())
        return;
    sizes_.assign(bodies_.size(), 0);
    for (const int body : order) {
        for (const BodyItem &item : bodies_[body].items)
            sizes_[body] = std::min<qint64>(sizes_[body] + (item.callee.isEmpty() ? 1 : sizes_[item.body]),
                                            MaxCommands + 1);
    }
    list.CommandCount = 0;
    if (!expand())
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
// word, but the headers are read to the last one). Each call then knows its body.
bool Checker::unresolvedCall()
{
    std::vector<std::vector<BodyItem> *> bodies{&main_};
    for (ProcedureBody &body : bodies_)
        bodies.push_back(&body.items);
    for (std::vector<BodyItem> *body : bodies) {
        for (BodyItem &item : *body) {
            if (item.callee.isEmpty())
                continue;
            item.body = bodyNamed(item.callee);
            if (item.body < 0) {
                reportOn(CheckErrorNumber::UnknownProcedure, item.site);
                return true;
            }
        }
    }
    return false;
}

// The bodies' strongly connected parts through their calls (Tarjan's algorithm, with a stack of
// its own: a chain of procedures may be as long as the text), each body's part in parts_. The
// bodies in the order their parts are completed, which puts the procedures a body calls before it.
std::vector<int> Checker::calleesFirst()
{
    const int count = int(bodies_.size());
    std::vector<int> index(count, -1);
    std::vector<int> lowest(count, 0);
    std::vector<bool> onStack(count, false);
    std::vector<int> stack;
    std::vector<int> order;
    parts_.assign(count, -1);
    int next = 0;
    struct Visit {
        int body;
        std::size_t item;
    };
    for (int root = 0; root < count; ++root) {
        if (index[root] >= 0)
            continue;
        std::vector<Visit> visits{{root, 0}};
        index[root] = lowest[root] = next++;
        stack.push_back(root);
        onStack[root] = true;
        while (!visits.empty()) {
            Visit &visit = visits.back();
            const std::vector<BodyItem> &items = bodies_[visit.body].items;
            if (visit.item < items.size()) {
                const BodyItem &item = items[visit.item++];
                if (item.callee.isEmpty())
                    continue;
                const int callee = item.body;
                if (index[callee] < 0) {
                    index[callee] = lowest[callee] = next++;
                    stack.push_back(callee);
                    onStack[callee] = true;
                    visits.push_back({callee, 0});
                } else if (onStack[callee]) {
                    lowest[visit.body] = std::min(lowest[visit.body], index[callee]);
                }
                continue;
            }
            const int body = visit.body;
            visits.pop_back();
            if (!visits.empty())
                lowest[visits.back().body] = std::min(lowest[visits.back().body], lowest[body]);
            if (lowest[body] != index[body])
                continue;
            int member = -1;
            do {
                member = stack.back();
                stack.pop_back();
                onStack[member] = false;
                parts_[member] = body;
                order.push_back(member);
            } while (member != body);
        }
    }
    return order;
}

// The first call, in the order written, whose procedure leads back to the one it stands in: the
// call of itself, or one into its own strongly connected part. The circle is the shortest way
// back, for the advice.
bool Checker::callsCircle()
{
    for (std::size_t caller = 0; caller < bodies_.size(); ++caller) {
        for (const BodyItem &item : bodies_[caller].items) {
            if (item.callee.isEmpty() || parts_[item.body] != parts_[caller])
                continue;
            circle_ = circleThrough(int(caller), item.body);
            current_ = int(caller);
            reportOn(CheckErrorNumber::CallsItself, item.site);
            current_ = -1;
            return true;
        }
    }
    return false;
}

QStringList Checker::circleThrough(int caller, int callee) const
{
    if (caller == callee)
        return {bodies_[caller].name, bodies_[caller].name};
    // Breadth first from the callee back to the caller, within their part: from[b] is the body
    // whose call led to b.
    std::vector<int> from(bodies_.size(), -2);
    std::vector<int> queue{callee};
    from[callee] = -1;
    for (std::size_t at = 0; at < queue.size() && from[caller] == -2; ++at) {
        for (const BodyItem &item : bodies_[queue[at]].items) {
            if (item.callee.isEmpty() || from[item.body] != -2 || parts_[item.body] != parts_[caller])
                continue;
            from[item.body] = queue[at];
            queue.push_back(item.body);
        }
    }
    QStringList circle;
    for (int body = caller; body >= 0; body = from[body])
        circle.prepend(bodies_[body].name);
    circle.prepend(bodies_[caller].name);
    return circle;
}

// Puts the entries of the main program into the list, each call's procedure's with the call's
// arguments in place of its parameters (a stack of its own: calls may nest as deep as there are
// procedures). A call of a procedure that gives no entry leaves nothing. The entry past the
// limit is reported on the item of the main program that led to it.
bool Checker::expand()
{
    struct Frame {
        const std::vector<BodyItem> *items;
        std::size_t next;
        std::vector<QString> arguments;
        int caller;                 // the call whose procedure this is, 1-based into list.calls
        const BodyItem *outermost;  // the main program's item the frame runs for
    };
    std::vector<Frame> frames{{&main_, 0, {}, 0, nullptr}};
    while (!frames.empty()) {
        Frame &frame = frames.back();
        if (frame.next == frame.items->size()) {
            frames.pop_back();
            continue;
        }
        const BodyItem &item = (*frame.items)[frame.next++];
        const BodyItem &top = frame.outermost ? *frame.outermost : item;
        if (!item.callee.isEmpty()) {
            const int body = item.body;
            if (sizes_[body] == 0)
                continue;
            std::vector<QString> values;
            for (const ProcedureArgument &argument : item.arguments)
                values.push_back(argument.parameter >= 0 ? frame.arguments[argument.parameter]
                                                         : argument.text);
            CallSite site = item.site;
            site.caller = frame.caller;
            list.calls.push_back(site);
            frames.push_back({&bodies_[body].items, 0, std::move(values), int(list.calls.size()), &top});
            continue;
        }
        if (list.CommandCount == MaxCommands) {
            const CommandSpan span =
                top.callee.isEmpty()
                    ? spanOf(top.entry.line, top.entry.column, top.entry.endLine, top.entry.endColumn)
                    : spanOf(top.site.line, top.site.column, top.site.endLine, top.site.endColumn);
            reportAt(CheckErrorNumber::TooManyCommands, span.start, span.length, frame.outermost != nullptr);
            return false;
        }
        if (item.parameter >= 0 && item.entry.Code == u"FT"
            && !IsTouchLimit(TextToInt(frame.arguments[item.parameter]))) {
            // A limit that only the call gave: the call of the main program that led to it is marked.
            reportOn(CheckErrorNumber::TouchDriveOutOfRange, top.site, true);
            return false;
        }
        CommandEntry &entry = list.entry(++list.CommandCount);
        entry = item.entry;
        if (item.parameter >= 0)
            entry.setArgument(frame.arguments[item.parameter]);
        entry.call = frame.caller;
    }
    return true;
}

}  // namespace velt

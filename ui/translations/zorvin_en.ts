<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AppTitle</name>
    <message>
        <source>Зорвин</source>
        <translation>Zorvin</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия 1.10</source>
        <translation>Version 1.10</translation>
    </message>
    <message>
        <source>Шашки на досках от 4×4 до 14×14 по любым из девяти правил и восемь стандартных игр.</source>
        <translation>Checkers on boards from 4×4 to 14×14 under any of nine rules, and eight standard games.</translation>
    </message>
    <message>
        <source>Играйте вдвоём или против компьютера: пять сил и мастер.</source>
        <translation>Play each other or the computer: five strengths and the master.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnalysisMenu</name>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>&amp;Подсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Ходи сейчас</source>
        <translation>&amp;Move now</translation>
    </message>
    <message>
        <source>&amp;Время хода мастера...</source>
        <translation>Master&apos;s &amp;time per move...</translation>
    </message>
    <message>
        <source>&amp;Анализ позиции</source>
        <translation>Position &amp;analysis</translation>
    </message>
    <message>
        <source>Подсказка: ищу ход…</source>
        <translation>Hint: looking for a move…</translation>
    </message>
</context>
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>Анализ позиции</source>
        <translation>Position analysis</translation>
    </message>
    <message>
        <source>Глубина</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Узлов в секунду</source>
        <translation>Nodes per second</translation>
    </message>
    <message>
        <source>Лучший вариант</source>
        <translation>Best line</translation>
    </message>
    <message>
        <source>Оценка для белых</source>
        <translation>Evaluation for White</translation>
    </message>
</context>
<context>
    <name>TAnalysisTexts</name>
    <message numerus="yes">
        <source>белые выигрывают за %n ход</source>
        <translation>
            <numerusform>White wins in %n move</numerusform>
            <numerusform>White wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>белые выигрывают за %n хода</source>
        <translation>
            <numerusform>White wins in %n move</numerusform>
            <numerusform>White wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>белые выигрывают за %n ходов</source>
        <translation>
            <numerusform>White wins in %n move</numerusform>
            <numerusform>White wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>черные выигрывают за %n ход</source>
        <translation>
            <numerusform>Black wins in %n move</numerusform>
            <numerusform>Black wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>черные выигрывают за %n хода</source>
        <translation>
            <numerusform>Black wins in %n move</numerusform>
            <numerusform>Black wins in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>черные выигрывают за %n ходов</source>
        <translation>
            <numerusform>Black wins in %n move</numerusform>
            <numerusform>Black wins in %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>белые выигрывают по таблицам окончаний</source>
        <translation>White wins by the endgame tables</translation>
    </message>
    <message>
        <source>черные выигрывают по таблицам окончаний</source>
        <translation>Black wins by the endgame tables</translation>
    </message>
    <message>
        <source>Подсказка: %1, %2</source>
        <translation>Hint: %1, %2</translation>
    </message>
    <message>
        <source>Подсказка: %1, оценка для белых %2</source>
        <translation>Hint: %1, evaluation for White %2</translation>
    </message>
</context>
<context>
    <name>TBoardOption</name>
    <message>
        <source>Внешний вид доски</source>
        <translation>Board look</translation>
    </message>
    <message>
        <source>&amp;Схема</source>
        <translation>&amp;Scheme</translation>
    </message>
    <message>
        <source>Пример вида</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Various №%1</source>
        <translation>Various No. %1</translation>
    </message>
</context>
<context>
    <name>TBoardSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Число свободных рядов должно быть нечетно.</source>
        <translation>The number of free rows must be odd.</translation>
    </message>
    <message>
        <source>Число свободных рядов должно быть четно.</source>
        <translation>The number of free rows must be even.</translation>
    </message>
    <message>
        <source>Число свободных рядов должно быть строго положительно.</source>
        <translation>The number of free rows must be above zero.</translation>
    </message>
    <message>
        <source>Число свободных рядов должно быть меньше высоты доски.</source>
        <translation>The number of free rows must be less than the board height.</translation>
    </message>
    <message>
        <source>Можно ходить только своими</source>
        <translation>Only one&apos;s own pieces move</translation>
    </message>
    <message>
        <source>Нужно бить и свои шашки</source>
        <translation>One&apos;s own pieces must be captured too</translation>
    </message>
    <message>
        <source>Можно бить назад</source>
        <translation>Men capture backwards</translation>
    </message>
    <message>
        <source>Простая сразу становится дамкой</source>
        <translation>A man is crowned at once, even mid-capture</translation>
    </message>
    <message>
        <source>Дамка ходит сразу на несколько клеток</source>
        <translation>Kings move any number of squares</translation>
    </message>
    <message>
        <source>Действует правило турецкого боя</source>
        <translation>The Turkish strike rule applies</translation>
    </message>
    <message>
        <source>Простая становится дамкой, дойдя до последней горизонтали</source>
        <translation>A man reaching the last row is crowned</translation>
    </message>
    <message>
        <source>Обязательно бить наибольшее число шашек</source>
        <translation>The greatest number of pieces must be taken</translation>
    </message>
    <message>
        <source>Для выигрыша надо лишить противника ходов</source>
        <translation>To win, leave the opponent without moves</translation>
    </message>
    <message>
        <source>Установки доски</source>
        <translation>Board settings</translation>
    </message>
    <message>
        <source>Стандартные</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Доска</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Ширина доски</source>
        <translation>Board width</translation>
    </message>
    <message>
        <source>Высота доски</source>
        <translation>Board height</translation>
    </message>
    <message>
        <source>Цвет поля а1 черный</source>
        <translation>Square a1 is dark</translation>
    </message>
    <message>
        <source>Цифровая нотация</source>
        <translation>Numeric notation</translation>
    </message>
    <message>
        <source>Шашки по горизонтали</source>
        <translation>Pieces along the rows</translation>
    </message>
    <message>
        <source>Шашки по диагоналям ///</source>
        <translation>Pieces along the diagonals ///</translation>
    </message>
    <message>
        <source>Шашки по диагоналям \\\</source>
        <translation>Pieces along the diagonals \\\</translation>
    </message>
    <message>
        <source>Число свободных рядов</source>
        <translation>Free rows</translation>
    </message>
    <message>
        <source>Ширина должна быть в пределах от %1 до %2.</source>
        <translation>The width must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Высота должна быть в пределах от %1 до %2.</source>
        <translation>The height must be from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>TCustomizeBoard</name>
    <message>
        <source>Установка позиции</source>
        <translation>Set up position</translation>
    </message>
    <message>
        <source>Ход белых</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>Ход черных</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TDebugForm</name>
    <message>
        <source>DebugForm</source>
        <translation>DebugForm</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Error #%1</translation>
    </message>
</context>
<context>
    <name>TEngineTexts</name>
    <message>
        <source>Неправильные параметры при создании доски: ширина=%1 высота=%2</source>
        <translation>Wrong parameters for a new board: width=%1 height=%2</translation>
    </message>
    <message>
        <source>Неверное значение цвета поля A1</source>
        <translation>Wrong value of the colour of square A1</translation>
    </message>
    <message>
        <source>Неправильное значение кода поля (%1)</source>
        <translation>Wrong square code (%1)</translation>
    </message>
    <message>
        <source>Поле Board не может быть пустым.</source>
        <translation>The Board field cannot be empty.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1».</source>
        <translation>Could not read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Файл больше 2 МБ: это не файл партий PDN.</source>
        <translation>The file is larger than 2 MB: it is no PDN game file.</translation>
    </message>
    <message>
        <source>Файл не текстовый: это не файл партий PDN.</source>
        <translation>The file is not text: it is no PDN game file.</translation>
    </message>
    <message>
        <source>В файле нет ни одной партии.</source>
        <translation>The file holds no game.</translation>
    </message>
    <message>
        <source>Неверное значение тега %1: «%2»</source>
        <translation>Wrong value of the tag %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Игра GameType «%1» не поддерживается: тег пропущен, игра определена по записи ходов.</source>
        <translation>The game GameType &quot;%1&quot; is not supported: the tag is passed over, the game is told by its moves.</translation>
    </message>
    <message>
        <source>Файл обрывается внутри тега</source>
        <translation>The file ends inside a tag</translation>
    </message>
    <message>
        <source>Неверная позиция FEN «%1»: %2</source>
        <translation>Wrong FEN position &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>нужны три части через двоеточие</source>
        <translation>three parts separated by colons are needed</translation>
    </message>
    <message>
        <source>первой должна стоять сторона хода, W или B</source>
        <translation>the side to move, W or B, must come first</translation>
    </message>
    <message>
        <source>неверное поле «%1»</source>
        <translation>wrong square &quot;%1&quot;</translation>
    </message>
    <message>
        <source>поле «%1» занято дважды</source>
        <translation>square &quot;%1&quot; is taken twice</translation>
    </message>
    <message>
        <source>запись хода не распознана</source>
        <translation>the move is not understood</translation>
    </message>
    <message>
        <source>такого хода нет в этой позиции</source>
        <translation>there is no such move in this position</translation>
    </message>
    <message>
        <source>записи подходят несколько разных взятий, и продолжение партии не выбирает одно из них</source>
        <translation>several different captures fit the move, and the rest of the game does not choose one of them</translation>
    </message>
    <message>
        <source>итальянские шашки проверяются по ближайшим правилам: простые бьют только вперёд, дамки ходят на одно поле, бить надо наибольшее число шашек, но простые здесь могут бить и дамок</source>
        <translation>Italian draughts are checked by the nearest rules: men capture forwards only, kings move one square, the most pieces must be taken, but men here may take kings too</translation>
    </message>
    <message>
        <source>бразильские шашки проверяются по ближайшим правилам: международные на доске 8×8, где наибольшее взятие считается для каждой шашки отдельно</source>
        <translation>Brazilian draughts are checked by the nearest rules: international ones on an 8×8 board, where the greatest capture is counted for each piece on its own</translation>
    </message>
    <message>
        <source>В последней позиции нет хода у %1, выиграли %2; результат «%3» из файла не принят.</source>
        <translation>In the last position %1 has no move, %2 won; the result &quot;%3&quot; of the file is not taken.</translation>
    </message>
    <message>
        <source>черных</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>белых</source>
        <translation>White</translation>
    </message>
    <message>
        <source>черные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ход %1 «%2»: %3.</source>
        <translation>Move %1 &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>неверная фигура «%1» в FEN</source>
        <translation>bad piece &apos;%1&apos; in FEN</translation>
    </message>
    <message>
        <source>поле %1 вне доски %2×%3</source>
        <translation>square %1 is off the %2x%3 board</translation>
    </message>
    <message>
        <source>поле %1 светлое</source>
        <translation>square %1 is a light square</translation>
    </message>
    <message>
        <source>поле %1 указано дважды</source>
        <translation>square %1 is given twice</translation>
    </message>
    <message>
        <source>в FEN «%1» должно быть три части через двоеточие</source>
        <translation>FEN &apos;%1&apos; must have three fields separated by &apos;:&apos;</translation>
    </message>
    <message>
        <source>сторона хода в FEN должна быть W или B, а не «%1»</source>
        <translation>side to move in FEN must be W or B, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>в FEN «%1» фигуры белых должны идти после W, черных после B</source>
        <translation>FEN &apos;%1&apos; must list White&apos;s pieces after W and Black&apos;s after B</translation>
    </message>
</context>
<context>
    <name>TGameAnalysisMenu</name>
    <message>
        <source>&amp;Быстро (0,2 с на позицию)</source>
        <translation>&amp;Quick (0.2 s a position)</translation>
    </message>
    <message>
        <source>&amp;Обычно (1 с на позицию)</source>
        <translation>&amp;Normal (1 s a position)</translation>
    </message>
    <message>
        <source>&amp;Глубоко (5 с на позицию)</source>
        <translation>&amp;Deep (5 s a position)</translation>
    </message>
    <message>
        <source>Анализ &amp;партии</source>
        <translation>&amp;Game analysis</translation>
    </message>
    <message>
        <source>&amp;Время хода мастера на позицию</source>
        <translation>The &amp;master&apos;s time a position</translation>
    </message>
    <message>
        <source>&amp;График партии</source>
        <translation>Game &amp;graph</translation>
    </message>
    <message>
        <source>Анализ партии: %v из %m</source>
        <translation>Game analysis: %v of %m</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1. %2%3
%4</source>
        <translation>%1. %2%3
%4</translation>
    </message>
</context>
<context>
    <name>TGameAnalysisPanel</name>
    <message>
        <source>Анализ партии</source>
        <translation>Game analysis</translation>
    </message>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Черные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Неточности (?!)</source>
        <translation>Inaccuracies (?!)</translation>
    </message>
    <message>
        <source>Ошибки (?)</source>
        <translation>Mistakes (?)</translation>
    </message>
    <message>
        <source>Грубые ошибки (??)</source>
        <translation>Blunders (??)</translation>
    </message>
    <message>
        <source>Упущенные выигрыши</source>
        <translation>Missed wins</translation>
    </message>
    <message>
        <source>Средняя потеря</source>
        <translation>Average loss</translation>
    </message>
</context>
<context>
    <name>TGameAnalysisTexts</name>
    <message>
        <source>Неточность</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Грубая ошибка</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <source>Упущенный выигрыш</source>
        <translation>Missed win</translation>
    </message>
    <message>
        <source>%1: потеря %2</source>
        <translation>%1: loses %2</translation>
    </message>
    <message>
        <source>Лучше %1: %2</source>
        <translation>Better %1: %2</translation>
    </message>
    <message>
        <source>После хода: %1</source>
        <translation>After the move: %1</translation>
    </message>
</context>
<context>
    <name>TGameChooser</name>
    <message>
        <source>Выбор партии</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>Партии в файле:</source>
        <translation>Games in the file:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> (белые выиграли)</source>
        <translation> (White won)</translation>
    </message>
    <message>
        <source> (черные выиграли)</source>
        <translation> (Black won)</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>%1 — справка</source>
        <translation>%1 — help</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Компьютер не смог сделать ход. Игра остановлена: продолжите её командой «Продолжение» или верните ход.</source>
        <translation>The computer could not make a move. The game is halted: go on with &quot;Continue&quot; or take the move back.</translation>
    </message>
    <message>
        <source>Invalid resourse</source>
        <translation>Invalid resourse</translation>
    </message>
    <message>
        <source>Сохранить партию</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Открыть партию</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>Партии PDN (*.pdn);;Все файлы (*)</source>
        <translation>PDN games (*.pdn);;All files (*)</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Компьютер, мастер</source>
        <translation>Computer, master</translation>
    </message>
    <message>
        <source>Компьютер, уровень %1</source>
        <translation>Computer, level %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».</source>
        <translation>Could not write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Партию из файла «%1» открыть нельзя. %2</source>
        <translation>The game in the file &quot;%1&quot; cannot be opened. %2</translation>
    </message>
    <message>
        <source>В буфере обмена нет позиции для этой доски: %1.</source>
        <translation>The clipboard holds no position for this board: %1.</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>&amp;Новая...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Продолжение...</source>
        <translation>&amp;Continue...</translation>
    </message>
    <message>
        <source>Открыть партию...</source>
        <translation>Open game...</translation>
    </message>
    <message>
        <source>Сохранить партию...</source>
        <translation>Save game...</translation>
    </message>
    <message>
        <source>Установка по&amp;зиции...</source>
        <translation>Set &amp;up position...</translation>
    </message>
    <message>
        <source>Копировать позицию</source>
        <translation>Copy position</translation>
    </message>
    <message>
        <source>Вставить позицию</source>
        <translation>Paste position</translation>
    </message>
    <message>
        <source>&amp;Вернуть ход</source>
        <translation>Take &amp;back move</translation>
    </message>
    <message>
        <source>Продолжить с этой позиции</source>
        <translation>Continue from this position</translation>
    </message>
    <message>
        <source>&amp;Остановить игру</source>
        <translation>S&amp;top game</translation>
    </message>
    <message>
        <source>Вид &amp;доски...</source>
        <translation>Board &amp;look...</translation>
    </message>
    <message>
        <source>&amp;Установки игры...</source>
        <translation>Game &amp;settings...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Get Possible Move</source>
        <translation>Get Possible Move</translation>
    </message>
    <message>
        <source>DoMove</source>
        <translation>DoMove</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Контекстная</source>
        <translation>&amp;Context help</translation>
    </message>
    <message>
        <source>&amp;Об авторах...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
<context>
    <name>TMasterTime</name>
    <message>
        <source>Время хода мастера</source>
        <translation>Master&apos;s time per move</translation>
    </message>
    <message>
        <source>Мастер думает над ходом</source>
        <translation>The master thinks about a move for</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TMoveRecordView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Черные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TSearchThreadsMenu</name>
    <message>
        <source>&amp;Потоки поиска</source>
        <translation>Search &amp;threads</translation>
    </message>
    <message numerus="yes">
        <source>%n поток</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n потока</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n потоков</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n, по одному на ядро</source>
        <translation>
            <numerusform>%n, one a core</numerusform>
            <numerusform>%n, one a core</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStandartGame</name>
    <message>
        <source>Стандартные игры</source>
        <translation>Standard games</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Русские </source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Поддавки</source>
        <translation>Giveaway</translation>
    </message>
    <message>
        <source>Международные </source>
        <translation>International</translation>
    </message>
    <message>
        <source>Американские (чекерсы)</source>
        <translation>American (checkers)</translation>
    </message>
    <message>
        <source>Самоеды</source>
        <translation>Samoedy</translation>
    </message>
    <message>
        <source>Ставропольские</source>
        <translation>Stavropol</translation>
    </message>
    <message>
        <source>Шашки Спаринцети</source>
        <translation>Sparintseti checkers</translation>
    </message>
    <message>
        <source>Шашки без дамок</source>
        <translation>Checkers without kings</translation>
    </message>
</context>
<context>
    <name>TStartGame</name>
    <message>
        <source>Человек</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Компьютер (кое-как)</source>
        <translation>Computer (feeble)</translation>
    </message>
    <message>
        <source>Компьютер (слабый)</source>
        <translation>Computer (weak)</translation>
    </message>
    <message>
        <source>Компьютер (легкий)</source>
        <translation>Computer (easy)</translation>
    </message>
    <message>
        <source>Компьютер (более-менее)</source>
        <translation>Computer (fair)</translation>
    </message>
    <message>
        <source>Компьютер (максимум)</source>
        <translation>Computer (strongest)</translation>
    </message>
    <message>
        <source>Компьютер (мастер)</source>
        <translation>Computer (master)</translation>
    </message>
    <message>
        <source>Партнеры</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Черные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TStatusTexts</name>
    <message>
        <source>Белые выиграли</source>
        <translation>White won</translation>
    </message>
    <message>
        <source>Черные выиграли</source>
        <translation>Black won</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Компьютер думает… глубина %1</source>
        <translation>The computer is thinking… depth %1</translation>
    </message>
    <message>
        <source>Компьютер думает…</source>
        <translation>The computer is thinking…</translation>
    </message>
    <message>
        <source>Ход белых</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>Ход черных</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>Игра остановлена</source>
        <translation>Game halted</translation>
    </message>
    <message>
        <source>Показана прежняя позиция; Esc — к игре</source>
        <translation>An earlier position is shown; Esc returns to the game</translation>
    </message>
    <message>
        <source>Бить обязательно: ходить можно только отмеченными шашками</source>
        <translation>Capturing is compulsory: only the marked pieces may move</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>&amp;Строка состояния</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>&amp;Последний ход</source>
        <translation>&amp;Last move</translation>
    </message>
    <message>
        <source>&amp;Куда может пойти шашка</source>
        <translation>&amp;Where a piece can go</translation>
    </message>
    <message>
        <source>К&amp;оординаты</source>
        <translation>C&amp;oordinates</translation>
    </message>
    <message>
        <source>Пере&amp;вернуть доску</source>
        <translation>&amp;Turn the board</translation>
    </message>
    <message>
        <source>&amp;Автоматически</source>
        <translation>&amp;Automatically</translation>
    </message>
    <message>
        <source>Показывать &amp;ход</source>
        <translation>Show &amp;moves</translation>
    </message>
    <message>
        <source>&amp;Нумерация полей</source>
        <translation>&amp;Numbered squares</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
</TS>

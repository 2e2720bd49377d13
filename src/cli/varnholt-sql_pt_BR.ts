<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicOutput</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: não foi possível gravar: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file: %1</source>
        <translation>não foi possível criar um arquivo temporário: %1</translation>
    </message>
    <message>
        <source>cannot write the temporary file: %1</source>
        <translation>não foi possível gravar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>cannot read back the temporary file: %1</source>
        <translation>não foi possível reler o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message>
        <source>longer than %1 characters, the most a cell holds</source>
        <translation>mais de %1 caracteres, o máximo que uma célula comporta</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>the quoted field is never closed</source>
        <translation>o valor entre aspas nunca é fechado</translation>
    </message>
    <message>
        <source>a closing quote is followed by more than a delimiter</source>
        <translation>depois das aspas que fecham o valor vem algo além do delimitador</translation>
    </message>
    <message>
        <source>a quote inside a field that does not begin with one</source>
        <translation>aspas dentro de um valor que não começa com aspas</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>column %1: </source>
        <translation>coluna %1: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
</context>
<context>
    <name>OdsReader</name>
    <message>
        <source>an OpenDocument file, but not a spreadsheet</source>
        <translation>um arquivo OpenDocument, mas não uma planilha</translation>
    </message>
    <message>
        <source>the sheet is missing</source>
        <translation>a aba não foi encontrada</translation>
    </message>
    <message>
        <source>a time; no input takes a time</source>
        <translation>um horário; nenhum campo aceita horários</translation>
    </message>
</context>
<context>
    <name>OdsTableScan</name>
    <message>
        <source>has a tag of more than 1 MiB</source>
        <translation>tem uma tag de mais de 1 MiB</translation>
    </message>
    <message>
        <source>ends inside a tag</source>
        <translation>termina no meio de uma tag</translation>
    </message>
    <message>
        <source>%1 %2 (in a sheet&apos;s tag)</source>
        <translation>%1 %2 (na tag de uma aba)</translation>
    </message>
    <message>
        <source>ends inside a processing instruction</source>
        <translation>termina no meio de uma instrução de processamento</translation>
    </message>
    <message>
        <source>ends inside a comment</source>
        <translation>termina no meio de um comentário</translation>
    </message>
    <message>
        <source>ends inside a CDATA section</source>
        <translation>termina no meio de uma seção CDATA</translation>
    </message>
</context>
<context>
    <name>RecordImport</name>
    <message>
        <source>no header: the file is empty</source>
        <translation>sem cabeçalho: o arquivo está vazio</translation>
    </message>
    <message>
        <source>the header&apos;s names are not the inputs of one record page; name them after a page&apos;s inputs: %1</source>
        <translation>os nomes do cabeçalho não são os campos de uma única página; use os nomes dos campos de uma página: %1</translation>
    </message>
    <message>
        <source>the header fits the pages %1; name the page before the files (%2)</source>
        <translation>o cabeçalho serve para as páginas %1; informe a página antes dos arquivos (%2)</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>has no name</source>
        <translation>está sem nome</translation>
    </message>
    <message>
        <source>the %1 page has no input of this name</source>
        <translation>a página %1 não tem campo com este nome</translation>
    </message>
    <message>
        <source>names the same input as column %1</source>
        <translation>indica o mesmo campo que a coluna %1</translation>
    </message>
    <message>
        <source>the row has %1 fields, more than the header&apos;s %2</source>
        <translation>a linha tem %1 valores, mais que os %2 do cabeçalho</translation>
    </message>
    <message>
        <source>missing: the row ends after %1 of the header&apos;s %2 columns</source>
        <translation>faltando: a linha termina depois de %1 das %2 colunas do cabeçalho</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>não é UTF-8 válido</translation>
    </message>
    <message>
        <source>holds a line break: &quot;%1&quot;</source>
        <translation>contém uma quebra de linha: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>takes only the digits 0 to 9: &quot;%1&quot;</source>
        <translation>aceita só os dígitos de 0 a 9: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 characters, more than the %2 it takes: &quot;%3&quot;</source>
        <translation>%1 caracteres, mais que o máximo de %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the choices %2</source>
        <translation>&quot;%1&quot; não está entre as opções %2</translation>
    </message>
</context>
<context>
    <name>SharedStrings</name>
    <message>
        <source>the shared strings could not be kept in the temporary file %1: %2</source>
        <translation>os textos compartilhados não puderam ser guardados no arquivo temporário %1: %2</translation>
    </message>
</context>
<context>
    <name>SqlCommand</name>
    <message>
        <source>no record page is called &quot;%1&quot;; the pages are %2</source>
        <translation>nenhuma página se chama &quot;%1&quot;; as páginas são %2</translation>
    </message>
    <message>
        <source>Composes, from CSV files or .xlsx and .ods workbooks of one record page&apos;s inputs, the INSERT statements that the page&apos;s &quot;Add&quot; would compose in Varnholt, one line per record (a workbook&apos;s row). The header names the columns by the page&apos;s input names; inputs without a column take their defaults. Without a page, the header&apos;s names choose it. Statements go to standard output, or with -o to a file, and only if no error was found.</source>
        <translation>Compõe, a partir de arquivos CSV ou planilhas .xlsx e .ods com os campos de uma página, os comandos INSERT que o &quot;Add&quot; da página comporia no Varnholt, uma linha por registro (uma linha da planilha). O cabeçalho nomeia as colunas pelos nomes dos campos da página; os campos sem coluna ficam com o valor padrão. Sem a página, os nomes do cabeçalho a escolhem. Os comandos vão para a saída padrão, ou com -o para um arquivo, e só se nenhum erro for encontrado.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>Write the statements to &lt;file&gt;, which appears whole or not at all.</source>
        <translation>Grava os comandos em &lt;arquivo&gt;, que aparece inteiro ou não aparece.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Write a CSV header of &lt;page&gt;&apos;s inputs and one record of their defaults, and nothing else; with -o FILE.xlsx, a workbook that also holds the page&apos;s rules, choices and tooltips. A file that exists is left as it is, unless --force is given.</source>
        <translation>Grava um cabeçalho CSV com os campos de &lt;página&gt; e um registro com os seus valores padrão, e nada mais; com -o ARQUIVO.xlsx, uma planilha que também traz as regras, as opções e as dicas da página. Um arquivo que já existe fica como está, a menos que --force seja dado.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>With --template, write over a file that exists.</source>
        <translation>Com --template, grava por cima de um arquivo que já existe.</translation>
    </message>
    <message>
        <source>Count a drop-down text that is none of its choices as an error, not a warning.</source>
        <translation>Conta como erro, e não como aviso, um texto de lista suspensa que não é nenhuma das suas opções.</translation>
    </message>
    <message>
        <source>Read text files as &lt;encoding&gt;: utf-8, utf-16 or windows-1252. Without it, a byte-order mark tells, and a file without one that is not UTF-8 is read as Windows-1252.</source>
        <translation>Lê os arquivos de texto como &lt;codificação&gt;: utf-8, utf-16 ou windows-1252. Sem esta opção, a marca de ordem de bytes decide, e um arquivo sem ela que não é UTF-8 é lido como Windows-1252.</translation>
    </message>
    <message>
        <source>encoding</source>
        <translation>codificação</translation>
    </message>
    <message>
        <source>Read the sheet &lt;name&gt; of a workbook. Without it, the sheet named after the page, or else the first.</source>
        <translation>Lê a aba &lt;nome&gt; de uma planilha. Sem esta opção, a aba com o nome da página, ou então a primeira.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The record page: %1, in any case; without it, the header tells.</source>
        <translation>A página: %1, em maiúsculas ou minúsculas; sem ela, o cabeçalho decide.</translation>
    </message>
    <message>
        <source>[page]</source>
        <translation>[página]</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>CSV or text files, or .xlsx and .ods workbooks, to read in order; - or none for standard input.</source>
        <translation>Arquivos CSV ou de texto, ou planilhas .xlsx e .ods, lidos em ordem; - ou nenhum para a entrada padrão.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[arquivo...]</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (veja --help)</translation>
    </message>
    <message>
        <source>--template takes no page or files besides its own</source>
        <translation>--template não aceita outra página nem arquivos além da sua</translation>
    </message>
    <message>
        <source>name a record page (%1) or a file (see --help)</source>
        <translation>informe uma página (%1) ou um arquivo (veja --help)</translation>
    </message>
    <message>
        <source>no encoding is called &quot;%1&quot;; the encodings are utf-8, utf-16 and windows-1252</source>
        <translation>nenhuma codificação se chama &quot;%1&quot;; as codificações são utf-8, utf-16 e windows-1252</translation>
    </message>
    <message>
        <source>no record page or file is called &quot;%1&quot;; the pages are %2</source>
        <translation>nenhuma página ou arquivo se chama &quot;%1&quot;; as páginas são %2</translation>
    </message>
    <message>
        <source>varnholt-sql composes the SQL INSERT statements of Varnholt&apos;s record pages (Armor, EtcItem, Weapon and ArmorSets) from workbooks and CSV files.

Drop an .xlsx or .ods workbook, or a CSV file, on varnholt-sql.exe: the statements are written to a .sql file of the same name beside it, if the file has no problems.

A workbook to fill in, with a page&apos;s inputs, rules and choices, comes from the template. In a command prompt in this folder, type for example
    varnholt-sql --template weapon -o armas.xlsx
&quot;varnholt-sql --help&quot; tells the rest.
</source>
        <translation>O varnholt-sql compõe os comandos SQL INSERT das páginas do Varnholt (Armor, EtcItem, Weapon e ArmorSets) a partir de planilhas e arquivos CSV.

Arraste uma planilha .xlsx ou .ods, ou um arquivo CSV, para o varnholt-sql.exe: os comandos são gravados num arquivo .sql de mesmo nome ao lado dele, se o arquivo não tiver problemas.

Uma planilha para preencher, com os campos, as regras e as opções de uma página, vem do modelo. Num prompt de comando nesta pasta, digite por exemplo
    varnholt-sql --template weapon -o armas.xlsx
&quot;varnholt-sql --help&quot; explica o resto.
</translation>
    </message>
    <message>
        <source>%1: a .sql file, which this program writes; drop the workbook or CSV file instead
</source>
        <translation>%1: um arquivo .sql, que este programa grava; arraste a planilha ou o arquivo CSV no lugar dele
</translation>
    </message>
    <message>
        <source>%1: nothing was written: its statements would go to %2, which this drop has just written
</source>
        <translation>%1: nada foi gravado: os comandos iriam para %2, que este mesmo arraste acabou de gravar
</translation>
    </message>
    <message>
        <source>%1: nothing was written; mend the problems above and drop it again
</source>
        <translation>%1: nada foi gravado; corrija os problemas acima e arraste o arquivo de novo
</translation>
    </message>
    <message>
        <source>%1: 1 SQL statement written to %2</source>
        <translation>%1: 1 comando SQL gravado em %2</translation>
    </message>
    <message>
        <source>%1: %2 SQL statements written to %3</source>
        <translation>%1: %2 comandos SQL gravados em %3</translation>
    </message>
    <message>
        <source>, in place of the earlier one</source>
        <translation>, no lugar do anterior</translation>
    </message>
    <message>
        <source>reading the records from the keyboard, a line each; end them with %1</source>
        <translation>lendo os registros do teclado, um por linha; termine com %1</translation>
    </message>
    <message>
        <source>Ctrl+Z, then Enter</source>
        <translation>Ctrl+Z e depois Enter</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>read as Windows-1252, as Excel saves CSV on Portuguese and English Windows: it is not UTF-8 and has no byte-order mark (--encoding chooses another)</source>
        <translation>lido como Windows-1252, como o Excel salva CSV no Windows em português e em inglês: não é UTF-8 e não tem marca de ordem de bytes (--encoding escolhe outra)</translation>
    </message>
    <message>
        <source>has no sheet called &quot;%1&quot;; its sheets are %2</source>
        <translation>não tem aba chamada &quot;%1&quot;; as abas são %2</translation>
    </message>
    <message>
        <source>%1 already exists and is left as it is; --force writes the template over it</source>
        <translation>%1 já existe e fica como está; --force grava o modelo por cima</translation>
    </message>
    <message>
        <source>--force goes with --template only</source>
        <translation>--force só vale com --template</translation>
    </message>
</context>
<context>
    <name>TemplateWorkbook</name>
    <message>
        <source>cannot make a temporary directory: %1</source>
        <translation>não foi possível criar uma pasta temporária: %1</translation>
    </message>
    <message>
        <source>cannot read the workbook back: %1</source>
        <translation>não foi possível reler a planilha: %1</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: não foi possível gravar: %2</translation>
    </message>
    <message>
        <source>the temporary directory %1 has a name the workbook writer cannot open</source>
        <translation>a pasta temporária %1 tem um nome que o gravador de planilhas não consegue abrir</translation>
    </message>
    <message>
        <source>cannot start a workbook</source>
        <translation>não foi possível começar uma planilha</translation>
    </message>
    <message>
        <source>cannot write the workbook: %1</source>
        <translation>não foi possível gravar a planilha: %1</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>cannot make a temporary file: %1</source>
        <translation>não foi possível criar um arquivo temporário: %1</translation>
    </message>
    <message>
        <source>cannot be kept in a temporary file: %1</source>
        <translation>não foi possível guardar num arquivo temporário: %1</translation>
    </message>
    <message>
        <source>cannot be read back from a temporary file: %1</source>
        <translation>não foi possível reler do arquivo temporário: %1</translation>
    </message>
</context>
<context>
    <name>Utf8Transcoder</name>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>o arquivo termina no meio de um caractere UTF-16</translation>
    </message>
    <message>
        <source>not valid %1 on line %2</source>
        <translation>%1 inválido na linha %2</translation>
    </message>
</context>
<context>
    <name>WorkbookReader</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>an old Excel workbook (.xls), which cannot be read; save it as .xlsx</source>
        <translation>uma planilha antiga do Excel (.xls), que não pode ser lida; salve-a como .xlsx</translation>
    </message>
    <message>
        <source>neither an .xlsx nor an .ods workbook</source>
        <translation>não é uma planilha .xlsx nem .ods</translation>
    </message>
    <message>
        <source>a workbook protected by a password, which cannot be read; save a copy without the password</source>
        <translation>uma planilha protegida por senha, que não pode ser lida; salve uma cópia sem a senha</translation>
    </message>
    <message>
        <source>the workbook has no sheet %1</source>
        <translation>a planilha não tem a aba %1</translation>
    </message>
    <message>
        <source>no sheet is selected</source>
        <translation>nenhuma aba está selecionada</translation>
    </message>
    <message>
        <source>the sheet holds more than %1 cells, more than a sheet may hold here</source>
        <translation>a aba tem mais de %1 células, mais do que uma aba pode ter aqui</translation>
    </message>
    <message>
        <source>row %1 lies beyond a sheet&apos;s last row, %2</source>
        <translation>a linha %1 fica além da última linha de uma aba, a %2</translation>
    </message>
    <message>
        <source>row %1 has a cell beyond a sheet&apos;s last column, %2</source>
        <translation>a linha %1 tem uma célula além da última coluna de uma aba, a %2</translation>
    </message>
    <message>
        <source>a number cell holding &quot;%1&quot;</source>
        <translation>uma célula numérica com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a true-or-false cell holding &quot;%1&quot;</source>
        <translation>uma célula de verdadeiro ou falso com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a date; no input takes a date</source>
        <translation>uma data; nenhum campo aceita datas</translation>
    </message>
    <message>
        <source>%1: an error value</source>
        <translation>%1: um valor de erro</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>%1: the sheet &quot;%2&quot; has no part</source>
        <translation>%1: a aba &quot;%2&quot; não tem parte</translation>
    </message>
    <message>
        <source>%1: a row numbered &quot;%2&quot;</source>
        <translation>%1: uma linha de número &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: row %2 has a cell named &quot;%3&quot;, beyond a sheet&apos;s last cell %4</source>
        <translation>%1: a linha %2 tem uma célula chamada &quot;%3&quot;, além da última célula de uma aba, %4</translation>
    </message>
    <message>
        <source>refers to shared string &quot;%1&quot;, which the workbook lacks</source>
        <translation>se refere ao texto compartilhado &quot;%1&quot;, que a planilha não tem</translation>
    </message>
    <message>
        <source>a formula without a saved result; open the workbook in Excel or LibreOffice and save it again</source>
        <translation>uma fórmula sem resultado salvo; abra a planilha no Excel ou no LibreOffice e salve-a de novo</translation>
    </message>
    <message>
        <source>a date or time; no input takes a date</source>
        <translation>uma data ou hora; nenhum campo aceita datas</translation>
    </message>
</context>
<context>
    <name>XmlParser</name>
    <message>
        <source>cannot be read: no memory for its XML parser</source>
        <translation>não foi possível ler: falta memória para o leitor de XML</translation>
    </message>
    <message>
        <source>declares a document type, which no workbook part has</source>
        <translation>declara um tipo de documento, o que nenhuma parte de uma planilha tem</translation>
    </message>
    <message>
        <source>ends before its XML is complete</source>
        <translation>termina antes de o XML estar completo</translation>
    </message>
    <message>
        <source>is not well-formed XML: %1</source>
        <translation>não é um XML bem formado: %1</translation>
    </message>
</context>
<context>
    <name>XmlPart</name>
    <message>
        <source>holds a token of %1 MiB, too large to read</source>
        <translation>tem um token de %1 MiB, grande demais para ler</translation>
    </message>
    <message>
        <source>%1 %2 (line %3, column %4)</source>
        <translation>%1 %2 (linha %3, coluna %4)</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>damaged or incomplete: not a whole zip archive</source>
        <translation>arquivo danificado ou incompleto: não é um zip inteiro</translation>
    </message>
    <message>
        <source>its parts would expand to more than %1, more than a workbook may hold</source>
        <translation>as suas partes descompactadas passariam de %1, mais do que uma planilha pode ter</translation>
    </message>
    <message>
        <source>damaged: its zip directory cannot be read</source>
        <translation>arquivo danificado: o diretório do zip não pode ser lido</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>falta a parte %1</translation>
    </message>
    <message>
        <source>damaged: its part %1 cannot be found where its zip directory says</source>
        <translation>arquivo danificado: a parte %1 não está onde o diretório do zip indica</translation>
    </message>
    <message>
        <source>its part %1 is encrypted; save the workbook without a password</source>
        <translation>a parte %1 está criptografada; salve a planilha sem senha</translation>
    </message>
    <message>
        <source>its part %1 is compressed by a method other than deflate</source>
        <translation>a parte %1 está compactada com um método diferente de deflate</translation>
    </message>
    <message>
        <source>damaged: its part %1 cannot be opened</source>
        <translation>arquivo danificado: a parte %1 não pode ser aberta</translation>
    </message>
    <message>
        <source>no part is open</source>
        <translation>nenhuma parte está aberta</translation>
    </message>
    <message>
        <source>damaged: its part %1 cannot be expanded</source>
        <translation>arquivo danificado: a parte %1 não pode ser descompactada</translation>
    </message>
    <message>
        <source>its part %1 expands beyond the size its zip directory states</source>
        <translation>a parte %1 passa do tamanho que o diretório do zip informa</translation>
    </message>
    <message>
        <source>damaged: its part %1 fails its checksum</source>
        <translation>arquivo danificado: a parte %1 falha na soma de verificação</translation>
    </message>
</context>
<context>
    <name>ZipWorkbook</name>
    <message>
        <source>a zip archive, but neither an .xlsx nor an .ods workbook</source>
        <translation>um arquivo zip, mas não uma planilha .xlsx nem .ods</translation>
    </message>
    <message>
        <source>a workbook without sheets</source>
        <translation>uma planilha sem abas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Press Enter to close.</source>
        <translation>Pressione Enter para fechar.</translation>
    </message>
</context>
</TS>
